#include "engine/platform/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace zolvane {

namespace {
/// The rate that the clips are baked at, so that loading one resamples nothing.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap still sounds immediate, and a slow frame does not crackle.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
/// To the mixer this means every voice, and a loop without end.
constexpr int kAll = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct Free {
    void operator()(Mix_Chunk* clip) const { Mix_FreeChunk(clip); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
} // namespace

struct Speakers::Loaded {
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> clips;
    std::unique_ptr<Mix_Music, Free> music;
};

std::unique_ptr<Speakers> Speakers::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<Speakers>(new Speakers);
}

Speakers::Speakers() : _loaded(std::make_unique<Loaded>()) {}

Speakers::~Speakers() {
    _loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Speakers::Play(const std::filesystem::path& file, float volume) {
    auto& clip = _loaded->clips[file];
    if (!clip)
        clip.reset(Mix_LoadWAV(file.c_str()));
    if (!clip)
        return std::nullopt;

    // With every voice busy, the one that has rung longest is missed least.
    int voice = Mix_GroupAvailable(kAll);
    if (voice < 0)
        voice = std::max(Mix_GroupOldest(kAll), 0);
    SetVoiceVolume(voice, volume);
    Mix_PlayChannel(voice, clip.get(), 0);
    return voice;
}

void Speakers::SetVoiceVolume(int voice, float volume) {
    Mix_Volume(voice, MixerVolume(volume));
}

bool Speakers::PlayMusic(const std::filesystem::path& file, float volume) {
    _loaded->music.reset(Mix_LoadMUS(file.c_str()));
    SetMusicVolume(volume);
    return _loaded->music && Mix_PlayMusic(_loaded->music.get(), kAll) == 0;
}

void Speakers::StopMusic() {
    _loaded->music.reset();
}

void Speakers::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void Speakers::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(kAll);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAll);
        Mix_ResumeMusic();
    }
}

} // namespace zolvane
