// score_track.cpp -- notes, ties, rests and drum letters as cells, with their key-offs, echoes and swing.
#include "tools/modules/score_track.h"

#include <algorithm>

#include "tools/modules/score_instrument.h"

// Writes one channel of one pattern as a row-by-row track. make_track resets the static track
// state, add_step sends each step to the function for its kind, and these append their rows
// through add_rows. Echoes and swing are then laid over the complete track. Chords and drums are
// kept for the whole run and have to be read before the first track is made, while voices join the
// score when a note first needs them.
constexpr int set_volume = 0x10; // the volume column holds this plus the volume
constexpr int effect_glide = 0x3;
constexpr int effect_pan = 0x8;
constexpr int effect_extended = 0xE;
constexpr int extended_note_delay = 0xD0;
constexpr int faintest_echo = 5;
constexpr char suffix_marks[] = ":!/~";

struct Drum {
  int instrument = 0;
  int volume = full_volume;
};

// What follows a note, a tie or a rest.
struct Suffixes {
  // The 1 serves the drum grid, where each letter fills one row; parse_suffixes puts the channel's
  // current length in its place.
  int rows = 1;
  std::optional<int> volume;
  Cell first_row; // only the effects of these two count
  Cell later_rows;
};

static std::map<std::string, std::vector<int>> chords = {{"", {0}}};
static std::map<std::string, Drum> drums;

// The track being written.
static Track track;
// Must stay as long as track, since is_free reads both at the same row; add_rows sees to that.
static std::vector<bool> resting; // by row: where an echo may go
static std::optional<int> current_instrument;
static int current_rows;
static int current_volume;

void parse_chord(const Statement& statement) {
  std::vector<int> semitones;
  for (size_t i = 2; i < statement.size(); i++) {
    semitones.push_back(parse_whole(statement[i], -24, 36));
  }
  define(chords, statement[1], semitones);
}

void parse_drum(const Statement& statement) {
  // One character only, because add_grid looks drums up letter by letter.
  if (statement.size() > 4 || statement[1].text.size() != 1) {
    tool_fail(statement[0].at, "expected: drum LETTER INSTRUMENT [VOLUME]");
  }
  int volume = statement.size() == 4 ? parse_whole(statement[3], 0, full_volume) : full_volume;
  define(drums, statement[1], {find_instrument(statement[2]), volume});
}

// The number of the voice that plays this chord on this instrument, made on its first use.
static int voice_number(Score& score, int instrument, const Word& chord) {
  // This name identifies the voice: the same instrument with the same chord gives the same text
  // and so shares one voice.
  std::string name = tool_trim(score.instruments[instrument].name + " " + chord.text);
  int index = std::ranges::find(score.voices, name, &Voice::name) - score.voices.begin();
  // An index equal to the size means not found. With 31 voices stored that is 31, one too many, so
  // this test has to come before the one that adds a voice.
  if (index == instrument_count) {
    tool_fail(chord.at, "'" + name + "' is one more than the module's 31 instruments");
  }
  if (index == std::ssize(score.voices)) {
    score.voices.push_back({name, instrument, look_up(chords, chord, "chord"), {}});
  }
  return index + 1;
}

static Cell note_cell(Score& score, int instrument, int note, const Word& chord, int volume) {
  // The range is checked after the shift, on the note that is really written. This also keeps a
  // note of 97 from turning into a key-off.
  int written = note + score.instruments[instrument].shift;
  if (written < 1 || written > highest_note) {
    tool_fail(chord.at, "a transposed or shifted note leaves the range C-0 to B-7");
  }
  // Volume 0 is stored as 0x10, an explicit silence, and so differs from the 0 of an empty column.
  return {written, voice_number(score, instrument, chord), set_volume + volume};
}

static Cell parse_effect(const Word& word) {
  std::optional<int> code = tool_parse_int(word.text, 16);
  // 840 gives effect 8 with parameter 0x40. The sign is tested because -12 has three characters
  // too.
  if (word.text.size() != 3 || !code || *code < 0) {
    tool_fail(word.at, "an effect is three hex digits, not '" + word.text + "'");
  }
  return {.effect = *code >> 8, .parameter = *code & 0xFF};
}

static Suffixes parse_suffixes(const Word& word, size_t at) {
  Suffixes suffixes;
  suffixes.rows = current_rows;
  // A note without marks arrives with npos and skips the loop. After the last suffix next is npos
  // as well: the value then runs to the word's end and the loop stops. C-4:2!40 gives 2 rows at
  // volume 40.
  while (at < word.text.size()) {
    size_t next = word.text.find_first_of(suffix_marks, at + 1);
    Word value = {word.at, word.text.substr(at + 1, next - at - 1)};
    if (word.text[at] == ':') {
      suffixes.rows = parse_whole(value, 1, 256);
    } else if (word.text[at] == '!') {
      suffixes.volume = parse_whole(value, 0, full_volume);
    } else if (word.text[at] == '/') {
      suffixes.first_row = parse_effect(value);
    } else if (word.text[at] == '~') {
      // '~' sets the effect on all rows of the step and '/' on the first alone, so a '/' after a
      // '~' changes just the first row.
      suffixes.first_row = suffixes.later_rows = parse_effect(value);
    } else {
      tool_fail(word.at, "cannot read '" + word.text + "'");
    }
    at = next;
  }
  return suffixes;
}

static void add_rows(Cell first, const Suffixes& suffixes, bool rest) {
  first.effect = suffixes.first_row.effect;
  first.parameter = suffixes.first_row.parameter;
  track.push_back(first);
  // rows is at least 1, so this count cannot fall below zero.
  track.insert(track.end(), suffixes.rows - 1, suffixes.later_rows);
  // resize fills only the rows just added and leaves the earlier flags as they are.
  resting.resize(track.size(), rest);
}

// The volume a step asks for, scaled by the channel's.
static int scaled(int volume) { return volume * current_volume / full_volume; }

static void add_note(Score& score, const Step& step, int note) {
  const Word& word = step.word;
  if (!current_instrument) {
    tool_fail(word.at, "note '" + word.text + "' before any instrument (@name) on this channel");
  }
  size_t marks = word.text.find_first_of(suffix_marks);
  // In A-3m:2 the mark is at 4, so the chord is m. A chord set by a phrase's '>' takes its place.
  std::string chord = step.chord.empty() ? word.text.substr(0, marks).substr(note_name_length) : step.chord;
  Suffixes suffixes = parse_suffixes(word, marks);
  // With the channel at !32, a plain note gets 64 * 32 / 64 = 32 and one marked !48 gets 24.
  int volume = scaled(suffixes.volume.value_or(full_volume));
  Cell cell = note_cell(score, *current_instrument, note + step.transposition, {word.at, chord}, volume);
  if (suffixes.first_row.effect == effect_glide) {
    // Without a voice the note also gets no echo and no swing delay, as both passes look for cells
    // that have one.
    cell.voice = 0; // naming it would start its envelope again
  }
  add_rows(cell, suffixes, false);
}

static void add_tie(const Word& word) {
  Suffixes suffixes = parse_suffixes(word, 1);
  // Note and voice stay empty, so the sound goes on; the volume column is written only when the
  // tie has a '!'.
  add_rows({.volume = suffixes.volume ? set_volume + scaled(*suffixes.volume) : 0}, suffixes, false);
}

// A rest always lets go, also at a pattern's start: no note can hang, whatever came before.
static void add_rest(const Word& word) {
  bool let_go = resting.empty() || !resting.back();
  // A rest straight after another leaves its row empty, since the key-off has been written
  // already.
  add_rows({.note = let_go ? key_off : 0}, parse_suffixes(word, 1), true);
}

// Bar lines and drum letters, a row each.
static void add_grid(Score& score, const Metre& metre, const Word& word) {
  for (char letter : word.text) {
    if (letter == '|') {
      // Adds no row and only checks the count so far: with bars of 16 rows, 32 rows pass and 30
      // fail, being 14 into a bar.
      if (int over = track.size() % metre.bar_rows; over != 0) {
        tool_fail(word.at, "this bar line comes " + std::to_string(over) + " rows into a bar");
      }
    } else if (letter == '.') {
      // Lets the last drum ring on and is not marked as resting, so no echo lands here. In row 0
      // it ends what the previous pattern left sounding.
      add_rows({.note = track.empty() ? key_off : 0}, {}, false);
    } else {
      const Drum& drum = look_up(drums, {word.at, std::string(1, letter)}, "drum letter");
      // Drums play at their root whatever the step's transposition, so a pattern copied some
      // semitones away keeps its drums.
      int note = score.instruments[drum.instrument].root;
      add_rows(note_cell(score, drum.instrument, note, {word.at, ""}, scaled(drum.volume)), {}, false);
    }
  }
}

static void add_step(Score& score, const Metre& metre, const Step& step) {
  const Word& word = step.word;
  if (std::optional<int> note = leading_note(word.text)) {
    add_note(score, step, *note);
  } else if (word.text[0] == '-') {
    add_tie(word);
  } else if (word.text[0] == '.') {
    add_rest(word);
  } else if (word.text[0] == '|') {
    add_grid(score, metre, word);
  } else if (word.text[0] == '@') {
    current_instrument = find_instrument(word_from(word, 1));
  } else if (word.text[0] == ':') {
    current_rows = parse_whole(word_from(word, 1), 1, 256);
  } else if (word.text[0] == '!') {
    current_volume = parse_whole(word_from(word, 1), 0, full_volume);
  } else {
    tool_fail(word.at, "cannot read '" + word.text + "'");
  }
}

// A rest's key-off counts as free and may be overwritten, but a row that already took an echo does
// not. Rows past the end are not free, so echoes stop with the pattern.
static bool is_free(size_t row) { return row < track.size() && resting[row] && track[row].voice == 0; }

// Repeats notes in the rests after them, ever fainter and from side to side.
static void add_echoes(const Score& score) {
  // The loop later reaches the echoes it wrote and repeats those in turn: at 50 percent, 64 is
  // followed by 32, 16 and 8, and 4 is below faintest_echo.
  for (size_t row = 0; row < track.size(); row++) {
    Cell cell = track[row];
    if (cell.voice == 0) {
      continue;
    }
    const Instrument& instrument = score.instruments[score.voices[cell.voice - 1].instrument];
    int volume = (cell.volume - set_volume) * instrument.echo_percent / 100;
    size_t echo_row = row + instrument.echo_rows;
    if (volume < faintest_echo || !is_free(echo_row)) {
      continue;
    }
    int pan = cell.effect == effect_pan ? cell.parameter : instrument.pan;
    // The echo goes to the side opposite its source: a note at 128 echoes at 40, that echo at 216,
    // the next at 40 again.
    track[echo_row] = {cell.note, cell.voice, set_volume + volume, effect_pan, pan < 128 ? 216 : 40};
    // Ends the echo after one row if the next is free; a later echo may still replace this
    // key-off.
    if (is_free(echo_row + 1)) {
      track[echo_row + 1].note = key_off;
    }
  }
}

static void add_swing(int ticks) {
  for (size_t row = 1; row < track.size(); row += 2) {
    Cell& cell = track[row];
    // A cell holds one effect, so notes that have their own, echoes with their panning included,
    // stay on the beat. A swing of 2 writes parameter 0xD2.
    if (cell.voice != 0 && cell.effect == 0 && cell.parameter == 0) {
      cell.effect = effect_extended;
      cell.parameter = extended_note_delay + ticks;
    }
  }
}

Track make_track(Score& score, const Metre& metre, const std::vector<Step>& steps, const SourcePlace& line) {
  size_t rows = metre.bar_rows * bars_per_pattern;
  track.clear();
  resting.clear();
  current_instrument.reset();
  current_rows = 1;
  current_volume = full_volume;
  if (steps.empty()) {
    // A channel without steps becomes one rest as long as the pattern, which lets go of any note
    // still sounding from before.
    add_rest({line, ".:" + std::to_string(rows)});
  }
  for (const Step& step : steps) {
    add_step(score, metre, step);
  }
  if (track.size() != rows) {
    tool_fail(line, "the channel fills " + std::to_string(track.size()) + " rows, not " + std::to_string(rows));
  }
  add_echoes(score);
  if (metre.swing_ticks > 0) {
    add_swing(metre.swing_ticks);
  }
  return track;
}
