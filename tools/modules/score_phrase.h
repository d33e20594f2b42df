// score_phrase.h -- named phrases, and their unfolding into one flat run of steps.
#pragma once
#include <span>

#include "tools/modules/score_text.h"

// A word of a channel, with what the phrases around it do to its note.
struct Step {
  Word word;
  int transposition = 0;
  std::string chord; // in place of the note's own, unless empty
};

// Reads "phrase NAME WORD...".
void parse_phrase(const Statement& statement);
// The words with every $phrase and every *repeat written out.
std::vector<Step> unfold_steps(std::span<const Word> words);
