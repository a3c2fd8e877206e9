#include "platform/sdl/sdl_audio.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/diagnostic_log.h"

namespace zenarch::sdl {
namespace {

// How far ahead of the device the mixer queues: two frames at 30 per second and a little
// margin, so a late frame does not starve the device while a new clip waits at most that.
constexpr double QUEUE_AHEAD_SECONDS = 0.075;

std::string ReadProcFile(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool AlsaHasCard(const std::string& procAsoundCards) {
    return !procAsoundCards.empty() && procAsoundCards.find("no soundcards") == std::string::npos;
}

SdlAudio::SdlAudio(DiagnosticLog* log) : m_log(log), m_clips(SynthesiseAllClips()) {
    if (!OpenDevice()) Note("Audio: no device, the game plays silently");
}

SdlAudio::~SdlAudio() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Note(const std::string& line) {
    if (m_log) m_log->Write(line);
}

bool SdlAudio::OpenDevice() {
    // An explicit SDL_AUDIODRIVER (or hint) is the user's choice and wins over this one. Otherwise the
    // sound servers come first (they fail quietly when absent) and ALSA only when the kernel
    // lists a card.
    std::string drivers = "pipewire,pulseaudio";
    if (AlsaHasCard(ReadProcFile("/proc/asound/cards"))) drivers += ",alsa";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = CLIP_SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!m_device) return false;
    SDL_PauseAudioDevice(m_device, 0);
    Note(std::string("Audio: playing through ") + SDL_GetCurrentAudioDriver());
    return true;
}

void SdlAudio::PlayOneShot(const std::string& clip) {
    Audio::PlayOneShot(clip);
    const auto it = m_clips.find(clip);
    if (it == m_clips.end()) {
        if (m_unknownReported.insert(clip).second) Note("Audio: no clip named " + clip);
        return;
    }
    if (!m_device || Volume() <= 0) return;
    m_mixer.Start(it->second, Volume());
    Pump();  // start at once when the device is idle, rather than at the next frame
}

void SdlAudio::Pump() {
    if (!m_device || !m_mixer.Playing()) return;
    const std::size_t ahead = static_cast<std::size_t>(QUEUE_AHEAD_SECONDS * CLIP_SAMPLE_RATE);
    const std::size_t queued = SDL_GetQueuedAudioSize(m_device) / sizeof(float);
    if (queued >= ahead) return;
    std::vector<float> block(ahead - queued, 0.0f);
    m_mixer.MixInto(block.data(), block.size());
    SDL_QueueAudio(m_device, block.data(), static_cast<Uint32>(block.size() * sizeof(float)));
}

}  // namespace zenarch::sdl
