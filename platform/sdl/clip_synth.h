#pragma once

#include <map>
#include <string>
#include <vector>

namespace zenarch::sdl {

// Short sound clips made from a few lines of arithmetic when the program starts, so that
// the repository carries no binary sound files. Mono, float samples in [-1, 1].
constexpr int CLIP_SAMPLE_RATE = 44100;

using ClipSamples = std::vector<float>;

ClipSamples SynthesiseCardLaid(int variant);  // a card put down on cloth: a soft knock
ClipSamples SynthesiseDeal();                 // a card sliding out of the deck: a swish
ClipSamples SynthesiseButton();               // a short, bright click

// Every clip named in SoundClips.
std::map<std::string, ClipSamples> SynthesiseAllClips();

}  // namespace zenarch::sdl
