/*
 * Loads sprites from a small atlas written to a temporary folder and follows its page through
 * sharing, upload and release. The page exists as a full and a half picture, and uploads go to a
 * CountingStorage, which shows the size chosen and how often it was allocated. A page's Lifetime
 * handle tells whether anything still holds it, without holding it itself.
 */
#include "RenderTest.h"
#include "engine/render/AtlasCache.h"
#include "support/Files.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes the place of a GPU texture: it drops the pixels and keeps what the tests ask about.
struct CountingStorage : TextureStorage {
    Vec2Int Size() const override { return size; }
    void Allocate(Vec2Int newSize, PixelFormat, const std::uint8_t*) override {
        size = newSize;
        ++allocations;
    }
    void WriteRows(int, int, const std::uint8_t*) override {}

    Vec2Int size;
    int allocations = 0;
};

class AtlasTest : public RenderTest {
protected:
    AtlasTest() {
        std::filesystem::create_directories(art);
        WriteFile(art / "kit.atlas.json", R"({
            "pages": [{"width": 16, "height": 8, "full": "kit.png", "half": "kit.half.png"}],
            "sprites": {"gem": {"page": 0, "rect": [4, 2, 8, 4], "size": [80, 40], "pivot": [0, 1],
                                "border": [1, 2, 3, 4], "opaque": false}}})");
        Bitmap{{16, 8}, std::vector<std::uint8_t>(16 * 8 * 4)}.WritePng(art / "kit.png");
        Bitmap{{8, 4}, std::vector<std::uint8_t>(8 * 4 * 4)}.WritePng(art / "kit.half.png");
    }

    // Declared first, because the two members below are built from its path.
    TempDir root;
    std::filesystem::path art = root.Path() / "art/ui";
    AtlasCache atlases{Assets(root.Path())};
    CountingStorage storage;
};

TEST_F(AtlasTest, ASpriteOutlivesItsReleasedAtlasAndThenFreesThePage) {
    Sprite gem = LoadSprite("ui/kit", "gem");
    // The rect starts at 4 of 16 across and 2 of 8 down, so its top left corner is at 0.25, 0.25.
    // The sprite's y runs up while v runs down, hence {0, 1} for that corner.
    EXPECT_EQ(gem.Uv({0, 1}), Vec2(0.25f, 0.25f));
    EXPECT_EQ(gem.Uv({1, 0}), Vec2(0.75f, 0.75f));
    // The pivot {0, 1} is the top left corner, so the 80 x 40 sprite lies to the right of it and
    // below.
    EXPECT_EQ(gem.Bounds(), (Rect{{0, -40}, {80, 0}}));
    EXPECT_EQ(gem.border.top, 2);

    const auto page = gem.texture->Lifetime();
    atlases.Release("ui/kit");
    EXPECT_FALSE(page.expired());
    // With the atlas released, this sprite is the page's last holder.
    gem = {};
    EXPECT_TRUE(page.expired());
}

TEST_F(AtlasTest, AtlasesBakedOntoOnePageDrawFromOneTexture) {
    WriteFile(art / "kit2.atlas.json", R"({
        "pages": [{"width": 16, "height": 8, "full": "kit.png", "half": "kit.half.png"}],
        "sprites": {"pearl": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40], "pivot": [0, 0],
                              "border": [0, 0, 0, 0], "opaque": false}}})");
    Sprite gem = LoadSprite("ui/kit", "gem");
    Sprite pearl = LoadSprite("ui/kit2", "pearl");
    // Both atlases name the same picture files, and that is what makes them share a page.
    EXPECT_EQ(gem.texture, pearl.texture);

    // Loaded again once both have gone, the page is read afresh.
    const auto page = gem.texture->Lifetime();
    atlases.Release("ui/kit");
    atlases.Release("ui/kit2");
    gem = {};
    EXPECT_FALSE(page.expired());
    pearl = {};
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(LoadSprite("ui/kit2", "pearl"));
}

TEST_F(AtlasTest, APageIsUploadedAgainOnlyWhenTheWindowNeedsTheOtherResolution) {
    const Sprite gem = LoadSprite("ui/kit", "gem");
    // Up to 0.5 the half page is enough. Going to 0.9 needs the full one and a second allocation,
    // 2.0 has nothing larger to move to, and back at 0.5 the half page is allocated anew.
    for (const auto& [density, width, allocations] :
         {std::tuple(0.5f, 8, 1), {0.4f, 8, 1}, {0.9f, 16, 2}, {2.0f, 16, 2}, {0.5f, 8, 3}}) {
        gem.texture->Upload(storage, density);
        EXPECT_EQ(storage.size.x, width) << density;
        EXPECT_EQ(storage.allocations, allocations) << density;
    }
}

TEST_F(AtlasTest, APreparedPageIsNotReadAgain) {
    const auto atlas = atlases.Load("ui/kit");
    const Task<> preparing = atlas->Pages().front()->Prepare(1);
    RunFrames(2);
    ASSERT_FALSE(preparing.IsRunning());
    // With the file gone, a second read would fail and leave a line in the log.
    std::filesystem::remove(art / "kit.png");

    atlas->Pages().front()->Upload(storage, 1);
    EXPECT_EQ(storage.size.x, 16);
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(AtlasTest, WhateverIsMissingOrDamagedIsLoggedOnceAndHarmless) {
    WriteFile(art / "broken.atlas.json", R"({"pages": [], "sprites": {"gem": {"page": 3}}})");
    WriteFile(art / "kit.png", "not a picture");

    // The second round must add nothing to the log.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(LoadSprite("ui/absent", "gem"));
        EXPECT_FALSE(LoadSprite("ui/broken", "gem"));
        EXPECT_FALSE(LoadSprite("../../outside", "gem"));
        EXPECT_FALSE(LoadSprite("ui/kit", "pearl"));
        // Asking an atlas through Find is quiet, unlike LoadSprite: no line about this name is
        // expected below.
        EXPECT_FALSE(atlases.Load("ui/kit")->Find("optional"));
        // The sprite itself is found, since the atlas is sound; the damaged picture comes to light
        // at the upload.
        LoadSprite("ui/kit", "gem").texture->Upload(storage, 1);
    }
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("absent"), HasSubstr("broken"), HasSubstr("outside"),
                                      HasSubstr("pearl"), HasSubstr("kit.png")));
}

} // namespace
} // namespace zolvane
