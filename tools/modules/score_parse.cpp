// score_parse.cpp -- the score language: header lines, instruments, drum letters, phrases, patterns, order
#include "score_parse.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

struct Token {
  std::string text;
  int line = 0;
  int transpose = 0;
};

struct DrumLetter {
  int instrument = 0;
  int note = 0;
  int volume = -1;
};

// Walk state of one channel while its lines of a pattern are read.
struct ChannelWalk {
  bool written = false;
  int row = 0;
  int instrument = 0;
  int length = 1;
  int volume = -1;
  int line = 0;
};

std::string parse_file;
std::map<std::string, std::vector<Token>> phrases;
std::map<char, DrumLetter> drums;
std::map<std::string, int> pattern_index;
std::map<std::string, int> instrument_index;

[[noreturn]] void parse_fail(int line, const std::string& message) {
  std::fprintf(stderr, "%s:%d: error: %s\n", parse_file.c_str(), line, message.c_str());
  std::exit(1);
}

bool parse_int_text(const std::string& text, int& value) {
  if (text.empty()) {
    return false;
  }
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') {
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

int parse_int(const Token& token, const std::string& text, int low, int high, const char* what) {
  int value = 0;
  if (!parse_int_text(text, value) || value < low || value > high) {
    parse_fail(token.line, std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                               std::to_string(high) + ", not '" + text + "'");
  }
  return value;
}

double parse_real(const Token& token, const std::string& text, double low, double high, const char* what) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || value < low || value > high) {
    parse_fail(token.line, std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                               std::to_string(high) + ", not '" + text + "'");
  }
  return value;
}

std::vector<std::string> split_list(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// Splits one physical line into tokens; ';' starts a comment, "..." is one token.
void tokenize_line(const std::string& line, int number, std::vector<Token>& out) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ';') {
      break;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      i++;
      continue;
    }
    Token token;
    token.line = number;
    if (c == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        parse_fail(number, "unterminated quoted text");
      }
      token.text = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != ';') {
        end++;
      }
      token.text = line.substr(i, end - i);
      i = end;
      // "($riff" and "$riff)*2" are read as "(" "$riff" and "$riff" ")*2"
      while (token.text.size() > 1 && token.text[0] == '(') {
        Token open = token;
        open.text = "(";
        out.push_back(open);
        token.text = token.text.substr(1);
      }
      size_t close = token.text.find(')');
      if (close != std::string::npos && close > 0) {
        Token before = token;
        before.text = token.text.substr(0, close);
        out.push_back(before);
        token.text = token.text.substr(close);
      }
    }
    out.push_back(token);
  }
}

// Note names are three characters: letter, '-' '#' or 'b', octave 0..7 (C-0 is XM note 1).
bool parse_note_name(const std::string& text, int& note) {
  static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
  if (text.size() < 3 || text[0] < 'A' || text[0] > 'G' || text[2] < '0' || text[2] > '7') {
    return false;
  }
  int n = semitone[text[0] - 'A'];
  if (text[1] == '#') {
    n++;
  } else if (text[1] == 'b') {
    n--;
  } else if (text[1] != '-') {
    return false;
  }
  note = (text[2] - '0') * 12 + n + 1;
  return true;
}

int chord_arpeggio(const Token& token, const std::string& quality) {
  static const std::map<std::string, int> table = {{"maj", 0x47}, {"M", 0x47},    {"m", 0x37},    {"7", 0x4A},
                                                   {"m7", 0x3A},  {"maj7", 0x4B}, {"sus2", 0x27}, {"sus4", 0x57},
                                                   {"dim", 0x36}, {"aug", 0x48},  {"5", 0x7C},    {"6", 0x49},
                                                   {"m6", 0x39},  {"add9", 0x2E}, {"oct", 0xCC}};
  auto found = table.find(quality);
  if (found == table.end()) {
    parse_fail(token.line, "unknown chord quality '" + quality + "' in '" + token.text + "'");
  }
  return found->second;
}

// "/A04" or "~401": an XM effect letter (0-9, A-Z) and two hex digits.
void parse_effect(const Token& token, const std::string& text, int& effect, int& param) {
  if (text.size() != 3) {
    parse_fail(token.line, "an effect is one letter and two hex digits, not '" + text + "'");
  }
  char e = text[0];
  if (e >= '0' && e <= '9') {
    effect = e - '0';
  } else if (e >= 'A' && e <= 'X') {
    effect = e - 'A' + 10;
  } else {
    parse_fail(token.line, "unknown effect '" + std::string(1, e) + "' in '" + token.text + "'");
  }
  char* end = nullptr;
  std::string digits = text.substr(1);
  long v = std::strtol(digits.c_str(), &end, 16);
  if (*end != '\0') {
    parse_fail(token.line, "effect parameter must be two hex digits, not '" + digits + "'");
  }
  param = static_cast<int>(v);
}

// Expands phrases ($name, $name+5) and groups ( ... )*n into a flat token list.
// Tokens that come from a phrase carry the line that used it, `use_line` (0 keeps their own).
void expand_tokens(const std::vector<Token>& in, size_t first, size_t last, int transpose, int depth, int use_line,
                   std::vector<Token>& out) {
  if (depth > 16) {
    parse_fail(in.empty() ? 0 : in[first].line, "phrases nest too deep (a phrase that uses itself?)");
  }
  for (size_t i = first; i < last; i++) {
    const Token& token = in[i];
    if (token.text == "(") {
      int level = 1;
      size_t j = i + 1;
      for (; j < last; j++) {
        if (in[j].text == "(") {
          level++;
        } else if (in[j].text[0] == ')') {
          level--;
          if (level == 0) {
            break;
          }
        }
      }
      if (j >= last) {
        parse_fail(token.line, "'(' without a closing ')'");
      }
      int count = 1;
      std::string close = in[j].text;
      if (close.size() > 1) {
        if (close[1] != '*' && close[1] != 'x') {
          parse_fail(in[j].line, "a group closes with ')' or ')*n', not '" + close + "'");
        }
        count = parse_int(in[j], close.substr(2), 1, 64, "group repeat count");
      }
      for (int k = 0; k < count; k++) {
        expand_tokens(in, i + 1, j, transpose, depth + 1, use_line, out);
      }
      i = j;
    } else if (token.text[0] == ')') {
      parse_fail(token.line, "')' without an opening '('");
    } else if (token.text[0] == '$') {
      std::string name = token.text.substr(1);
      int shift = 0;
      size_t sign = name.find_first_of("+-");
      if (sign != std::string::npos) {
        shift = parse_int(token, name.substr(sign + (name[sign] == '+' ? 1 : 0)), -48, 48, "transposition");
        name = name.substr(0, sign);
      }
      auto found = phrases.find(name);
      if (found == phrases.end()) {
        parse_fail(token.line, "unknown phrase '" + name + "'");
      }
      expand_tokens(found->second, 0, found->second.size(), transpose + shift, depth + 1,
                    use_line != 0 ? use_line : token.line, out);
    } else {
      Token copy = token;
      copy.transpose += transpose;
      copy.line = use_line != 0 ? use_line : token.line;
      out.push_back(copy);
    }
  }
}

Cell& cell_at(Score& score, Pattern& pattern, ChannelWalk& walk, int channel, int row, const Token& token) {
  if (row >= pattern.rows) {
    parse_fail(token.line, "channel " + std::to_string(channel + 1) + " of pattern '" + pattern.name +
                               "' runs past its " + std::to_string(pattern.rows) + " rows at '" + token.text + "'");
  }
  (void)walk;
  return pattern.cells[row * score.channels + channel];
}

void put_hit(Score& score, Pattern& pattern, ChannelWalk& walk, int channel, char letter, const Token& token) {
  auto found = drums.find(letter);
  if (found == drums.end()) {
    parse_fail(token.line, "unknown drum letter '" + std::string(1, letter) + "' in '" + token.text + "'");
  }
  Cell& cell = cell_at(score, pattern, walk, channel, walk.row, token);
  cell.note = found->second.note;
  cell.instrument = found->second.instrument;
  int volume = found->second.volume >= 0 ? found->second.volume : walk.volume;
  cell.volume = volume >= 0 ? 0x10 + volume : 0;
}

// Reads the length suffix ":n" of a rest, key-off or drum token.
int token_length(const Token& token, const std::string& rest, const ChannelWalk& walk) {
  if (rest.empty()) {
    return walk.length;
  }
  if (rest[0] != ':') {
    parse_fail(token.line, "unexpected '" + rest + "' in '" + token.text + "'");
  }
  return parse_int(token, rest.substr(1), 1, 256, "length");
}

void walk_note(Score& score, Pattern& pattern, ChannelWalk& walk, int channel, const Token& token, int note) {
  const std::string& text = token.text;
  size_t pos = 3;
  size_t suffix = text.find_first_of(":!/~", pos);
  std::string quality = text.substr(pos, suffix == std::string::npos ? std::string::npos : suffix - pos);
  int arpeggio = quality.empty() ? -1 : chord_arpeggio(token, quality);
  int length = walk.length;
  int volume = walk.volume;
  int first_effect = -1, first_param = 0, all_effect = -1, all_param = 0;
  pos = suffix;
  while (pos != std::string::npos && pos < text.size()) {
    char kind = text[pos];
    size_t next = text.find_first_of(":!/~", pos + 1);
    std::string value = text.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
    if (kind == ':') {
      length = parse_int(token, value, 1, 256, "length");
    } else if (kind == '!') {
      volume = parse_int(token, value, 0, 64, "volume");
    } else if (kind == '/') {
      parse_effect(token, value, first_effect, first_param);
    } else {
      parse_effect(token, value, all_effect, all_param);
    }
    pos = next;
  }
  note += token.transpose;
  if (note < 1 || note > 96) {
    parse_fail(token.line,
               "note '" + text + "' transposed by " + std::to_string(token.transpose) + " leaves the range C-0..B-7");
  }
  if (walk.instrument == 0) {
    parse_fail(token.line, "note '" + text + "' before any instrument (@name) on this channel");
  }
  for (int r = 0; r < length; r++) {
    Cell& cell = cell_at(score, pattern, walk, channel, walk.row + r, token);
    if (r == 0) {
      cell.note = note;
      cell.instrument = walk.instrument;
      cell.volume = volume >= 0 ? 0x10 + volume : 0;
    }
    if (arpeggio >= 0) {
      cell.effect = 0;
      cell.param = arpeggio;
    }
    if (all_effect >= 0) {
      cell.effect = all_effect;
      cell.param = all_param;
    }
    if (r == 0 && first_effect >= 0) {
      cell.effect = first_effect;
      cell.param = first_param;
    }
  }
  walk.row += length;
}

// Interprets one channel line of a pattern, continuing where the channel's earlier lines stopped.
void walk_channel(Score& score, Pattern& pattern, ChannelWalk& walk, int channel, const std::vector<Token>& tokens) {
  for (const Token& token : tokens) {
    const std::string& text = token.text;
    int note = 0;
    if (text == "|") {
      continue;
    }
    if (text[0] == '|') {
      for (char c : text) {
        if (c == '|') {
          continue;
        }
        if (c != '.') {
          put_hit(score, pattern, walk, channel, c, token);
        } else {
          cell_at(score, pattern, walk, channel, walk.row, token);
        }
        walk.row++;
      }
    } else if (text[0] == ':') {
      walk.length = parse_int(token, text.substr(1), 1, 256, "length");
    } else if (text[0] == '@') {
      auto found = instrument_index.find(text.substr(1));
      if (found == instrument_index.end()) {
        parse_fail(token.line, "unknown instrument '" + text.substr(1) + "'");
      }
      walk.instrument = found->second;
    } else if (text[0] == '!') {
      walk.volume = text.size() == 1 ? -1 : parse_int(token, text.substr(1), 0, 64, "volume");
    } else if (text[0] == '.') {
      int length = token_length(token, text.substr(1), walk);
      cell_at(score, pattern, walk, channel, walk.row + length - 1, token);
      walk.row += length;
    } else if (text.rfind("off", 0) == 0 || text.rfind("==", 0) == 0) {
      int length = token_length(token, text.substr(text[0] == 'o' ? 3 : 2), walk);
      Cell& cell = cell_at(score, pattern, walk, channel, walk.row, token);
      cell.note = score_key_off;
      cell_at(score, pattern, walk, channel, walk.row + length - 1, token);
      walk.row += length;
    } else if (parse_note_name(text, note)) {
      walk_note(score, pattern, walk, channel, token, note);
    } else if (drums.count(text[0]) != 0 && (text.size() == 1 || text[1] == ':')) {
      int length = token_length(token, text.substr(1), walk);
      put_hit(score, pattern, walk, channel, text[0], token);
      cell_at(score, pattern, walk, channel, walk.row + length - 1, token);
      walk.row += length;
    } else {
      parse_fail(token.line, "cannot read '" + text +
                                 "' (expected a note like C-4, a chord like A-3m, "
                                 "a rest '.', 'off', a drum letter, '|hits', ':len', '@instrument' or '!volume')");
    }
  }
}

void parse_envelope(const Token& token, const std::string& text, Envelope& env) {
  std::vector<std::string> points = split_list(text, ',');
  if (points.size() > 12) {
    parse_fail(token.line, "an envelope has at most 12 points");
  }
  env.count = 0;
  for (const std::string& point : points) {
    size_t colon = point.find(':');
    if (colon == std::string::npos) {
      parse_fail(token.line, "an envelope point is tick:value, not '" + point + "'");
    }
    int x = parse_int(token, point.substr(0, colon), 0, 65535, "envelope tick");
    int y = parse_int(token, point.substr(colon + 1), 0, 64, "envelope value");
    if (env.count > 0 && x <= env.x[env.count - 1]) {
      parse_fail(token.line, "envelope ticks must rise from point to point");
    }
    if (env.count == 0 && x != 0) {
      parse_fail(token.line, "an envelope starts at tick 0");
    }
    env.x[env.count] = x;
    env.y[env.count] = y;
    env.count++;
  }
}

void parse_instrument(Score& score, const std::vector<Token>& tokens) {
  if (tokens.size() < 2) {
    parse_fail(tokens[0].line, "instrument needs a name");
  }
  Instrument ins;
  ins.name = tokens[1].text;
  if (instrument_index.count(ins.name) != 0) {
    parse_fail(tokens[1].line, "instrument '" + ins.name + "' is defined twice");
  }
  for (size_t i = 2; i < tokens.size(); i++) {
    const Token& token = tokens[i];
    size_t eq = token.text.find('=');
    if (eq == std::string::npos) {
      parse_fail(token.line, "instrument settings are key=value, not '" + token.text + "'");
    }
    std::string key = token.text.substr(0, eq);
    std::string value = token.text.substr(eq + 1);
    if (key == "wave") {
      static const char* waves[] = {"sine", "square", "saw",   "triangle", "pulse", "additive",
                                    "fm",   "kick",   "snare", "hat",      "noise"};
      bool known = false;
      for (const char* w : waves) {
        known = known || value == w;
      }
      if (!known) {
        parse_fail(token.line, "unknown wave '" + value + "'");
      }
      ins.wave = value;
    } else if (key == "harmonics") {
      ins.harmonics = parse_int(token, value, 1, synth_period / 2 - 1, "harmonics");
    } else if (key == "duty") {
      ins.duty = parse_real(token, value, 0.05, 0.95, "duty");
    } else if (key == "partials") {
      ins.partials.clear();
      for (const std::string& p : split_list(value, ',')) {
        ins.partials.push_back(parse_real(token, p, -1, 1, "partial"));
      }
      if (ins.partials.size() > synth_period / 2 - 1) {
        parse_fail(token.line, "too many partials");
      }
    } else if (key == "ratio") {
      ins.fm_ratio = parse_int(token, value, 1, 16, "ratio");
    } else if (key == "index") {
      ins.fm_index = parse_real(token, value, 0, 20, "index");
    } else if (key == "chorus") {
      ins.chorus = parse_int(token, value, 0, 256, "chorus");
    } else if (key == "from") {
      ins.from_hz = parse_real(token, value, 20, 8000, "from");
    } else if (key == "to") {
      ins.to_hz = parse_real(token, value, 20, 8000, "to");
    } else if (key == "sweep") {
      ins.sweep = parse_real(token, value, 0.001, 2, "sweep");
    } else if (key == "snap") {
      ins.snap = parse_real(token, value, 0, 2, "snap");
    } else if (key == "tone") {
      ins.tone_hz = parse_real(token, value, 20, 8000, "tone");
    } else if (key == "decay") {
      ins.decay = parse_real(token, value, 0.001, 5, "decay");
    } else if (key == "length") {
      ins.length = parse_real(token, value, 0.01, 4, "length");
    } else if (key == "gain") {
      ins.gain = parse_real(token, value, 0.01, 1, "gain");
    } else if (key == "bits") {
      ins.bits = parse_int(token, value, 8, 16, "bits");
      if (ins.bits != 8 && ins.bits != 16) {
        parse_fail(token.line, "bits is 8 or 16");
      }
    } else if (key == "volume") {
      ins.volume = parse_int(token, value, 0, 64, "volume");
    } else if (key == "pan") {
      ins.pan = parse_int(token, value, 0, 255, "pan");
    } else if (key == "finetune") {
      ins.finetune = parse_int(token, value, -64, 63, "finetune");
    } else if (key == "relnote") {
      ins.relnote = parse_int(token, value, -48, 48, "relnote");
    } else if (key == "env") {
      parse_envelope(token, value, ins.env);
    } else if (key == "sustain") {
      ins.env.sustain = parse_int(token, value, 0, 11, "sustain point");
    } else if (key == "fade") {
      ins.fadeout = parse_int(token, value, 0, 4095, "fade");
    } else if (key == "vib") {
      std::vector<std::string> parts = split_list(value, ',');
      if (parts.size() < 2 || parts.size() > 3) {
        parse_fail(token.line, "vib is depth,rate or depth,rate,sweep");
      }
      ins.vib_depth = parse_int(token, parts[0], 0, 15, "vibrato depth");
      ins.vib_rate = parse_int(token, parts[1], 0, 63, "vibrato rate");
      ins.vib_sweep = parts.size() == 3 ? parse_int(token, parts[2], 0, 255, "vibrato sweep") : 0;
    } else {
      parse_fail(token.line, "unknown instrument setting '" + key + "'");
    }
  }
  if (ins.env.sustain >= ins.env.count && ins.env.sustain >= 0) {
    parse_fail(tokens[0].line, "sustain point " + std::to_string(ins.env.sustain) + " is not an envelope point");
  }
  if (score.instruments.size() >= 128) {
    parse_fail(tokens[0].line, "more than 128 instruments");
  }
  score.instruments.push_back(ins);
  instrument_index[ins.name] = static_cast<int>(score.instruments.size());
}

void parse_drum(const std::vector<Token>& tokens) {
  if (tokens.size() < 4 || tokens.size() > 5 || tokens[1].text.size() != 1) {
    parse_fail(tokens[0].line, "drum is: drum LETTER instrument NOTE [volume]");
  }
  char letter = tokens[1].text[0];
  if (letter == '.' || letter == '|' || (letter >= 'A' && letter <= 'G') || letter == ':') {
    parse_fail(tokens[1].line, "'" + tokens[1].text + "' cannot be a drum letter (use H-Z or lower case)");
  }
  DrumLetter drum;
  auto found = instrument_index.find(tokens[2].text);
  if (found == instrument_index.end()) {
    parse_fail(tokens[2].line, "unknown instrument '" + tokens[2].text + "'");
  }
  drum.instrument = found->second;
  if (!parse_note_name(tokens[3].text, drum.note) || tokens[3].text.size() != 3) {
    parse_fail(tokens[3].line, "bad note '" + tokens[3].text + "'");
  }
  if (tokens.size() == 5) {
    drum.volume = parse_int(tokens[4], tokens[4].text, 0, 64, "volume");
  }
  drums[letter] = drum;
}

void finish_pattern(Score& score, int pattern, const std::vector<ChannelWalk>& walks) {
  if (pattern < 0) {
    return;
  }
  const Pattern& p = score.patterns[pattern];
  for (int c = 0; c < score.channels; c++) {
    if (walks[c].written && walks[c].row != p.rows) {
      parse_fail(walks[c].line, "channel " + std::to_string(c + 1) + " of pattern '" + p.name + "' fills " +
                                    std::to_string(walks[c].row) + " rows, the pattern has " + std::to_string(p.rows));
    }
  }
}

} // namespace

void score_parse_file(const std::string& path, Score& score) {
  parse_file = path;
  phrases.clear();
  drums.clear();
  pattern_index.clear();
  instrument_index.clear();
  score = Score();
  score.file = path;

  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: error: cannot open the score\n", path.c_str());
    std::exit(1);
  }
  // Logical lines: a physical line that begins with a blank continues the one before.
  std::vector<std::vector<Token>> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    number++;
    std::vector<Token> tokens;
    tokenize_line(text, number, tokens);
    if (tokens.empty()) {
      continue;
    }
    bool continues = (text[0] == ' ' || text[0] == '\t') && !lines.empty();
    if (continues) {
      lines.back().insert(lines.back().end(), tokens.begin(), tokens.end());
    } else {
      lines.push_back(tokens);
    }
  }

  int current = -1;
  std::vector<ChannelWalk> walks(score_max_channels);
  for (const std::vector<Token>& tokens : lines) {
    const std::string& word = tokens[0].text;
    int line = tokens[0].line;
    bool channel_line =
        word.size() >= 2 && word.back() == ':' && parse_int_text(word.substr(0, word.size() - 1), number);
    if (channel_line) {
      if (current < 0) {
        parse_fail(line, "a channel line outside a pattern");
      }
      if (number < 1 || number > score.channels) {
        parse_fail(line, "channel " + std::to_string(number) + " does not exist (channels 1 to " +
                             std::to_string(score.channels) + ")");
      }
      Pattern& p = score.patterns[current];
      ChannelWalk& walk = walks[number - 1];
      if (!walk.written) {
        walk.written = true;
        walk.line = line;
        for (int r = 0; r < p.rows; r++) {
          p.cells[r * score.channels + number - 1] = Cell();
        }
      }
      std::vector<Token> flat;
      expand_tokens(tokens, 1, tokens.size(), 0, 0, 0, flat);
      walk_channel(score, p, walk, number - 1, flat);
      continue;
    }
    finish_pattern(score, current, walks);
    current = -1;
    if (word == "title" || word == "composer") {
      if (tokens.size() != 2 || tokens[1].text.empty() || tokens[1].text.size() > 20) {
        parse_fail(line, word + " takes one text of 1 to 20 characters (quote it if it has blanks)");
      }
      (word == "title" ? score.title : score.composer) = tokens[1].text;
    } else if (word == "speed" || word == "tempo" || word == "channels" || word == "restart") {
      if (tokens.size() != 2) {
        parse_fail(line, word + " takes one number");
      }
      if (word == "speed") {
        score.speed = parse_int(tokens[1], tokens[1].text, 1, 31, "speed");
      } else if (word == "tempo") {
        score.tempo = parse_int(tokens[1], tokens[1].text, 32, 255, "tempo");
      } else if (word == "restart") {
        score.restart = parse_int(tokens[1], tokens[1].text, 0, 255, "restart");
      } else {
        if (!score.patterns.empty()) {
          parse_fail(line, "channels must come before the first pattern");
        }
        score.channels = parse_int(tokens[1], tokens[1].text, 1, score_max_channels, "channels");
      }
    } else if (word == "instrument") {
      parse_instrument(score, tokens);
    } else if (word == "drum") {
      parse_drum(tokens);
    } else if (word == "phrase") {
      if (tokens.size() < 3) {
        parse_fail(line, "phrase is: phrase NAME tokens...");
      }
      phrases[tokens[1].text] = std::vector<Token>(tokens.begin() + 2, tokens.end());
    } else if (word == "pattern") {
      if (tokens.size() < 2) {
        parse_fail(line, "pattern needs a name");
      }
      Pattern p;
      p.name = tokens[1].text;
      if (pattern_index.count(p.name) != 0) {
        parse_fail(line, "pattern '" + p.name + "' is defined twice");
      }
      for (size_t i = 2; i < tokens.size(); i++) {
        if (tokens[i].text.rfind("rows=", 0) == 0) {
          p.rows = parse_int(tokens[i], tokens[i].text.substr(5), 1, 256, "rows");
          p.cells.assign(p.rows * score.channels, Cell());
        } else if (tokens[i].text == "from" && i + 1 < tokens.size() && p.cells.empty()) {
          auto found = pattern_index.find(tokens[i + 1].text);
          if (found == pattern_index.end()) {
            parse_fail(tokens[i + 1].line, "unknown pattern '" + tokens[i + 1].text + "'");
          }
          p.rows = score.patterns[found->second].rows;
          p.cells = score.patterns[found->second].cells;
          i++;
        } else {
          parse_fail(tokens[i].line, "pattern takes rows=N and from NAME, not '" + tokens[i].text + "'");
        }
      }
      if (p.cells.empty()) {
        p.cells.assign(p.rows * score.channels, Cell());
      }
      if (score.patterns.size() >= 256) {
        parse_fail(line, "more than 256 patterns");
      }
      pattern_index[p.name] = static_cast<int>(score.patterns.size());
      score.patterns.push_back(p);
      current = static_cast<int>(score.patterns.size()) - 1;
      walks.assign(score_max_channels, ChannelWalk());
    } else if (word == "order") {
      for (size_t i = 1; i < tokens.size(); i++) {
        std::string name = tokens[i].text;
        int count = 1;
        size_t star = name.find('*');
        if (star != std::string::npos) {
          count = parse_int(tokens[i], name.substr(star + 1), 1, 256, "order repeat");
          name = name.substr(0, star);
        }
        auto found = pattern_index.find(name);
        if (found == pattern_index.end()) {
          parse_fail(tokens[i].line, "unknown pattern '" + name + "' in the order list");
        }
        for (int k = 0; k < count; k++) {
          score.order.push_back(found->second);
        }
      }
      if (score.order.size() > 256) {
        parse_fail(line, "the order list is longer than 256 positions");
      }
    } else {
      parse_fail(line, "unknown directive '" + word + "'");
    }
  }
  finish_pattern(score, current, walks);
  int last = lines.empty() ? 1 : lines.back()[0].line;
  if (score.title.empty()) {
    parse_fail(last, "the score has no title");
  }
  if (score.composer.empty()) {
    parse_fail(last, "the score has no composer");
  }
  if (score.instruments.empty()) {
    parse_fail(last, "the score has no instruments");
  }
  if (score.order.empty()) {
    parse_fail(last, "the score has no order list");
  }
  if (score.restart >= static_cast<int>(score.order.size())) {
    parse_fail(last, "restart position lies past the order list");
  }
}
