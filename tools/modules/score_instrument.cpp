// score_instrument.cpp -- reads an instrument's settings and checks their limits.
#include "tools/modules/score_instrument.h"

// Turns the KEY=VALUE words of an instrument statement into an Instrument and appends it to the
// score. parse_instrument starts from the defaults and hands each pair to set, which handles the
// keys that have a syntax of their own and leaves plain numbers to set_number. That one looks the
// key up in three tables, whose entries join a pointer to the field with its inclusive limits. An
// instrument's name becomes known only after its last setting is read, so other statements can
// refer only to instruments above them.
template <typename T> struct Setting {
  T Instrument::*field;
  double low;
  double high;
};

static const std::map<std::string, Setting<int>> whole_settings = {{"shift", {&Instrument::shift, -36, 36}},
                                                                   {"pan", {&Instrument::pan, 0, 255}},
                                                                   {"claps", {&Instrument::claps, 0, 5}},
                                                                   {"release", {&Instrument::release, 2, 250}},
                                                                   {"vibrato", {&Instrument::vibrato, 0, 15}}};

static const std::map<std::string, Setting<double>> real_settings = {
    {"gain", {&Instrument::gain, 0.01, 1}},       {"sweep", {&Instrument::sweep, 0.001, 4}},
    {"attack", {&Instrument::attack, 0.0002, 4}}, {"noise", {&Instrument::noise, 0, 10}},
    {"duty", {&Instrument::duty, 0.05, 0.95}},    {"resonance", {&Instrument::resonance, 0.5, 10}},
    {"ratio", {&Instrument::ratio, 0.5, 16}},     {"tine", {&Instrument::tine, 0, 4}},
    {"detune", {&Instrument::detune, 0, 50}},     {"decay", {&Instrument::decay, 0.001, 4}},
    {"hiss", {&Instrument::hiss, 0.001, 4}},      {"metal", {&Instrument::metal, 0, 1}},
    {"room", {&Instrument::room, 0, 1}},          {"drive", {&Instrument::drive, 0, 10}},
    {"length", {&Instrument::length, 0.02, 4}}};

static const std::map<std::string, Setting<Glide>> glide_settings = {{"cutoff", {&Instrument::cutoff, 20, 16000}},
                                                                     {"index", {&Instrument::index, 0, 20}},
                                                                     {"tone", {&Instrument::tone, 20, 8000}},
                                                                     {"band", {&Instrument::band, 20, 16000}}};

static const std::map<std::string, Wave> waves = {
    {"saw", wave_saw}, {"pulse", wave_pulse}, {"partials", wave_partials}, {"fm", wave_fm}, {"drum", wave_drum}};
static const std::map<std::string, int> rates = {{"half", 2}, {"full", 4}};

constexpr size_t most_envelope_points = 12;

// Positions in Score::instruments. They stay right because instruments are only ever appended, and
// being static they serve a single score per run.
static std::map<std::string, int> instrument_indices;

int find_instrument(const Word& name) { return look_up(instrument_indices, name, "instrument"); }

static std::vector<Word> split_pair(const Word& word, char separator, const char* form) {
  std::vector<Word> parts = split_word(word, separator);
  // A second separator is an error too: KEY=A=B has three parts. KEY= passes with an empty second
  // part, which the value's own parser then rejects.
  if (parts.size() != 2) {
    tool_fail(word.at, "expected " + std::string(form) + ", not '" + word.text + "'");
  }
  return parts;
}

static Glide parse_glide(const Word& value, double low, double high) {
  // A single number becomes both ends, so nothing moves: 400 gives {400, 400} and 400>90 gives
  // {400, 90}. Each end must keep the limits by itself.
  std::vector<Word> ends =
      value.text.find('>') == std::string::npos ? std::vector{value, value} : split_pair(value, '>', "FROM>TO");
  return {parse_real(ends[0], low, high), parse_real(ends[1], low, high)};
}

static std::vector<EnvelopePoint> parse_envelope(const Word& value) {
  std::vector<EnvelopePoint> points;
  for (const Word& point : split_word(value, ',')) {
    std::vector<Word> parts = split_pair(point, ':', "TICK:VOLUME");
    // The first point must be at tick 0 and each later one at least a tick after its predecessor:
    // after tick 10, 11 to 1000 are allowed.
    int tick = points.empty() ? parse_whole(parts[0], 0, 0) : parse_whole(parts[0], points.back().tick + 1, 1000);
    points.push_back({tick, parse_whole(parts[1], 0, full_volume)});
  }
  // The message spells out the 12, so it has to change together with most_envelope_points.
  if (points.size() < 2 || points.size() > most_envelope_points) {
    tool_fail(value.at, "an envelope has 2 to 12 points");
  }
  return points;
}

static std::vector<Layer> parse_layers(const Score& score, const Word& value) {
  std::vector<Layer> layers;
  for (const Word& layer : split_word(value, ',')) {
    std::vector<Word> parts = split_word(layer, '@');
    int index = find_instrument(parts[0]);
    // is_drum accepts layered instruments as well, so layers can nest. They cannot form a circle,
    // since an instrument cannot be found by name while its own settings are being read.
    if (!is_drum(score.instruments[index]) || parts.size() > 2) {
      tool_fail(layer.at, "a layer is DRUM or DRUM@ROW, not '" + layer.text + "'");
    }
    layers.push_back({index, parts.size() == 2 ? parse_whole(parts[1], 0, 32) : 0});
  }
  return layers;
}

// False when the key is none of the plain numbers.
static bool set_number(Instrument& instrument, const std::string& key, const Word& value) {
  if (auto whole = whole_settings.find(key); whole != whole_settings.end()) {
    instrument.*whole->second.field = parse_whole(value, whole->second.low, whole->second.high);
  } else if (auto real = real_settings.find(key); real != real_settings.end()) {
    instrument.*real->second.field = parse_real(value, real->second.low, real->second.high);
  } else if (auto glide = glide_settings.find(key); glide != glide_settings.end()) {
    instrument.*glide->second.field = parse_glide(value, glide->second.low, glide->second.high);
  } else {
    return false;
  }
  return true;
}

static void set(const Score& score, Instrument& instrument, const std::string& key, const Word& value) {
  if (key == "like") {
    // Replaces the whole instrument, so settings to the left of like are lost and those to its
    // right adjust the copy.
    instrument = score.instruments[find_instrument(value)];
  } else if (key == "wave") {
    instrument.wave = look_up(waves, value, "wave");
  } else if (key == "rate") {
    instrument.oversampling = look_up(rates, value, "rate");
  } else if (key == "root") {
    instrument.root = parse_note(value);
  } else if (key == "env") {
    instrument.envelope = parse_envelope(value);
  } else if (key == "layers") {
    // The waves table has no word for wave_layers, so the key itself selects it.
    instrument.wave = wave_layers;
    instrument.layers = parse_layers(score, value);
  } else if (key == "partials") {
    instrument.wave = wave_partials;
    // The list already holds the default partial, or those copied by like, and the new levels must
    // not be added after them.
    instrument.partials.clear();
    for (const Word& level : split_word(value, ',')) {
      instrument.partials.push_back(parse_real(level, 0, 1));
    }
  } else if (key == "echo") {
    std::vector<Word> parts = split_pair(value, ',', "ROWS,PERCENT");
    // An instrument without this key keeps 0 percent, which add_echoes treats as too faint to
    // write.
    instrument.echo_rows = parse_whole(parts[0], 1, 32);
    instrument.echo_percent = parse_whole(parts[1], 0, 90);
  } else if (!set_number(instrument, key, value)) {
    tool_fail(value.at, "unknown instrument setting '" + key + "'");
  }
}

void parse_instrument(Score& score, const Statement& statement) {
  Instrument instrument;
  // Words 0 and 1 are the statement's name and the instrument's, so settings start at 2.
  for (size_t i = 2; i < statement.size(); i++) {
    std::vector<Word> parts = split_pair(statement[i], '=', "KEY=VALUE");
    set(score, instrument, parts[0].text, parts[1]);
  }
  // Set after the loop, because like copies the other instrument's name too.
  instrument.name = statement[1].text;
  // The size before the push_back is the index the instrument is about to get, so these two steps
  // must keep their order.
  define(instrument_indices, statement[1], static_cast<int>(score.instruments.size()));
  score.instruments.push_back(instrument);
}
