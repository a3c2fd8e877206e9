#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/clip_mixer.h"

namespace zenarch {
class DiagnosticLog;
}

namespace zenarch::sdl {

// The window's audio: the synthesised clips played one-shot through the first audio
// device that opens. With no device every call still works and plays nothing; the reason
// goes to the diagnostic log only, as a silent game is not an error.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(DiagnosticLog* log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayOneShot(const std::string& clip) override;
    // Once a frame: queues the next stretch of the mixed clips on the device.
    void Pump();
    bool HasDevice() const { return m_device != 0; }
    const std::map<std::string, ClipSamples>& Clips() const { return m_clips; }

private:
    bool OpenDevice();
    void Note(const std::string& line);

    DiagnosticLog* m_log;
    std::map<std::string, ClipSamples> m_clips;
    std::set<std::string> m_unknownReported;
    ClipMixer m_mixer;
    SDL_AudioDeviceID m_device = 0;
    bool m_subsystemStarted = false;
};

// Whether the ALSA driver is worth trying: without a sound card ALSA's library prints a
// page of errors on stderr when asked to open its default device.
bool AlsaHasCard(const std::string& procAsoundCards);

}  // namespace zenarch::sdl
