// score_track.h -- turns one channel's steps into the cells of a pattern.
#pragma once
#include "tools/modules/score.h"
#include "tools/modules/score_phrase.h"

constexpr int bars_per_pattern = 4;

struct Metre {
  int bar_rows = 16;
  int swing_ticks = 0; // how late the notes of every second row come
};

// Read "chord NAME SEMITONES..." and "drum LETTER INSTRUMENT [VOLUME]".
void parse_chord(const Statement& statement);
void parse_drum(const Statement& statement);

// The cells of the steps, which must fill the pattern exactly (`line` is blamed otherwise); no steps
// give a silent track. Adds the voices that the notes need to the score.
Track make_track(Score& score, const Metre& metre, const std::vector<Step>& steps, const SourcePlace& line);
