/*
 * Checks the reading of assets, the PNG round trip and background jobs. Assets serves files by an
 * address relative to its folder and refuses what leads out of it. Bitmap must give back the bytes
 * it wrote, and a background job must end on a fixed virtual frame however long it really takes.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Background.h"
#include "engine/platform/Bitmap.h"
#include "support/Files.h"
#include "support/RuntimeTest.h"

#include <thread>

namespace zolvane {
namespace {

TEST(AssetsTest, ServesOnlyWhatIsInsideItsFolder) {
    const TempDir root;
    std::filesystem::create_directories(root.Path() / "assets/text");
    WriteFile(root.Path() / "assets/text/en", "inside");
    WriteFile(root.Path() / "secret", "outside");
    const Assets assets(root.Path() / "assets");

    EXPECT_EQ(assets.Read("text/en"), "inside");
    EXPECT_THAT(assets.List("text"), testing::ElementsAre("text/en"));
    EXPECT_THAT(assets.List(".."), testing::IsEmpty());

    // The length 12 keeps the null character in the string; without it the address would end as
    // "text/en", which exists. The name "text" is refused because it is a folder.
    const std::string refused[] = {
        "../secret", "text/../../secret", root.Path() / "secret", {"text/en\0.png", 12}, "text", "missing", ""};
    for (const std::string& address : refused) {
        EXPECT_FALSE(assets.Exists(address)) << address;
        EXPECT_THROW(assets.Read(address), AssetError) << address;
    }
}

TEST(BitmapTest, APngKeepsEveryByteAndBadOnesThrow) {
    const TempDir folder;
    // The last pixel has alpha 0 but a colour, which would be lost if colours were multiplied by
    // alpha on the way.
    const Bitmap bitmap{{1, 3}, {255, 0, 0, 255, 10, 20, 30, 128, 1, 2, 3, 0}};
    bitmap.WritePng(folder.Path() / "a.png");
    const std::string png = ReadFile(folder.Path() / "a.png");

    EXPECT_EQ(Bitmap::DecodePng(png).size, bitmap.size);
    EXPECT_EQ(Bitmap::DecodePng(png).pixels, bitmap.pixels);
    // The closing chunk of a PNG is 12 bytes long, so cutting 25 also damages the chunk before it.
    EXPECT_THROW(Bitmap::DecodePng(png.substr(0, png.size() - 25)), std::runtime_error);
    EXPECT_THROW(bitmap.WritePng(folder.Path() / "missing/a.png"), std::runtime_error);
}

using BackgroundTest = RuntimeTest;

TEST_F(BackgroundTest, ASlowJobOnAnotherThreadTakesExactlyOneVirtualFrame) {
    std::thread::id ranOn;
    const Task<int> job = RunInBackground<int>(owner, [&] {
        // This is real time and longer than a frame, so RunFrame has to wait for the job to end
        // within one frame.
        std::this_thread::sleep_for(30ms);
        ranOn = std::this_thread::get_id();
        return 1;
    });
    EXPECT_TRUE(job.IsRunning());
    RunFrame();
    EXPECT_FALSE(job.IsRunning());
    EXPECT_THAT(ranOn, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
}

} // namespace
} // namespace zolvane
