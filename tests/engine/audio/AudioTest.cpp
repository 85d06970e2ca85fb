/*
 * Checks how Audio passes volumes, muting, music and pauses on to a sound device. Most tests
 * attach a recording device that notes what it is told, so the state of each voice can be read at
 * any moment. The last test opens the real mixer through SDL with a driver that needs no hardware.
 */
#include "engine/audio/Audio.h"

#include "engine/platform/Speakers.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A voice is its index in voices. Play adds an entry and SetVoiceVolume overwrites it, so the list
// shows the present volume of each voice and its length the number of sounds started.
struct RecordingDevice : SoundDevice {
    std::optional<int> Play(const std::filesystem::path&, float volume) override {
        voices.push_back(volume);
        return static_cast<int>(voices.size()) - 1;
    }
    void SetVoiceVolume(int voice, float volume) override { voices.at(voice) = volume; }
    bool PlayMusic(const std::filesystem::path&, float volume) override {
        musicVolume = volume;
        return ++musicStarts;
    }
    void StopMusic() override {}
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetPaused(bool value) override { paused = value; }

    std::vector<float> voices;
    int musicStarts = 0;
    float musicVolume = -1;
    bool paused = false;
};

class AudioTest : public RuntimeTest {
protected:
    RecordingDevice& AttachRecorder() {
        auto device = std::make_unique<RecordingDevice>();
        // The reference is taken before the pointer is moved away; afterwards audio owns the
        // device, and the reference holds as long as audio keeps it.
        RecordingDevice& recorder = *device;
        audio.Attach(std::move(device));
        return recorder;
    }

    Audio audio;
};

TEST_F(AudioTest, AChannelGovernsItsOwnSoundsAlsoWhileTheyPlay) {
    const RecordingDevice& device = AttachRecorder();
    audio.SetVolume("Effects", 0.5f);
    audio.PlayMusic("music", "Music");
    audio.Play("undo", "Effects");
    audio.Play("undo", "Interface");
    EXPECT_THAT(device.voices, ElementsAre(0.5f, 1));

    audio.SetMuted("Effects", true);
    // A sound asked for while its channel is muted gets no voice, so the list keeps two entries.
    // The voice already playing drops to 0 and returns to 0.5 later, because muting does not
    // overwrite the volume.
    audio.Play("undo", "Effects");
    EXPECT_THAT(device.voices, ElementsAre(0, 1));
    EXPECT_EQ(device.musicVolume, 1);

    audio.SetMuted("Effects", false);
    audio.SetMuted("Music", true);
    EXPECT_THAT(device.voices, ElementsAre(0.5f, 1));
    EXPECT_EQ(device.musicVolume, 0);
}

TEST_F(AudioTest, MusicWaitsForALateDeviceAndIsNotRestarted) {
    audio.PlayMusic("music", "Music");
    audio.Hold();
    // Holds are counted: two of them need two releases. They come before the device, which must be
    // told of the pause when it is attached.
    audio.Hold();
    const RecordingDevice& device = AttachRecorder();
    audio.PlayMusic("music", "Music");
    EXPECT_EQ(device.musicStarts, 1);

    audio.Release();
    EXPECT_TRUE(device.paused);
    audio.Release();
    EXPECT_FALSE(device.paused);
}

TEST_F(AudioTest, TheMixerPlaysEveryShippedClipAndOnlyAMissingOneIsAnError) {
    // SDL takes the driver from this variable, so it has to be set before Open. An unknown driver
    // gives null, not an exception.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_EQ(Speakers::Open(), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<Speakers> speakers = Speakers::Open();
    ASSERT_NE(speakers, nullptr);
    audio.Attach(std::move(speakers));

    audio.PlayMusic("music", "Music");
    for (const std::filesystem::path address : Assets().List("sound"))
        if (address.extension() == ".wav")
            audio.Play(address.stem().string(), "Effects");
    audio.Play("missing", "Effects");
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("missing")));
}

} // namespace
} // namespace zolvane
