/*
 * Builds the render assets again and again against a fresh temporary folder and checks when the
 * atlas is read back from its kept file and when it is painted anew. Each build takes the folder
 * and a string that stands for the painters; FromCache() tells which way the atlas came, and
 * ExpectSameAtlas compares two results. The order of builds within a test matters, because each
 * one finds the file the one before it left. The last test stands apart: it needs no folder and
 * checks the mip levels of small images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/render/MipChain.h"
#include "platform/render/RenderAssets.h"

using namespace eng;

namespace {

// Two small pictures stand in for the game's painters, so a build is mostly the glyphs.
void PaintTwo(ArtBook& book) {
    Painter dot(24, 24);
    dot.Fill(RoundedBox(Vec2(12.0f), Vec2(8.0f), 4.0f), Vec4(1.0f, 0.5f, 0.2f, 1.0f));
    book.Add("dot", dot);
    Painter bar(40, 12);
    bar.Fill(RoundedBox(Vec2(20.0f, 6.0f), Vec2(18.0f, 4.0f), 2.0f), Vec4(0.1f, 0.8f, 0.3f, 0.7f));
    // The bar carries a border and a part-clear colour, so a cache that lost either would fail
    // ExpectSameAtlas.
    book.Add("bar", bar, Vec4(4.0f));
}

class CacheFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place and creates the folder, so the pattern has to be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-atlas-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // PaintTwo does the painting whatever the string says: "painters 2" changes what the file is
    // kept under, not the pictures. With swapFonts the regular and the bold font file trade
    // places.
    std::unique_ptr<RenderAssets> Build(const std::string& painters, bool swapFonts = false) {
        std::string error;
        auto assets =
            RenderAssets::Build(RenderAssets::DefaultFontPath(swapFonts), RenderAssets::DefaultFontPath(!swapFonts),
                                {PaintTwo}, &error, {folder_, painters});
        EXPECT_NE(assets, nullptr) << error;
        return assets;
    }
    std::filesystem::path File() const { return folder_ / AtlasCache::FILE_NAME; }

    std::filesystem::path folder_;
};

// Floats are compared exactly, since values read back must be the ones painted, not near ones. The
// pixels go through EXPECT_TRUE so that a difference does not print the whole atlas.
void ExpectSameAtlas(const RenderAssets& painted, const RenderAssets& read) {
    EXPECT_EQ(read.Atlas().width, painted.Atlas().width);
    EXPECT_EQ(read.Atlas().height, painted.Atlas().height);
    EXPECT_TRUE(read.Atlas().rgba == painted.Atlas().rgba) << "the pixels read back differ";
    EXPECT_EQ(read.PictureNames(), painted.PictureNames());
    for (const std::string& name : painted.PictureNames()) {
        const Picture& a = *painted.FindPicture(name);
        const Picture& b = *read.FindPicture(name);
        EXPECT_EQ(a.uvMin, b.uvMin) << name;
        EXPECT_EQ(a.uvMax, b.uvMax) << name;
        EXPECT_EQ(a.size, b.size) << name;
        EXPECT_EQ(a.border, b.border) << name;
    }
    for (bool bold : {false, true}) {
        EXPECT_EQ(read.Glyphs(bold).Table().size(), painted.Glyphs(bold).Table().size());
        for (uint32_t cp : {uint32_t{'A'}, uint32_t{'g'}, uint32_t{' '}, uint32_t{0x2026}}) {
            const Glyph& a = painted.Glyphs(bold).Find(cp);
            const Glyph& b = read.Glyphs(bold).Find(cp);
            EXPECT_EQ(a.slot, b.slot);
            EXPECT_EQ(a.uvMin, b.uvMin);
            EXPECT_EQ(a.uvMax, b.uvMax);
            EXPECT_EQ(a.planeMin, b.planeMin);
            EXPECT_EQ(a.planeMax, b.planeMax);
            EXPECT_EQ(a.advance, b.advance);
        }
    }
}

TEST_F(CacheFolder, ASecondStartReadsTheAtlasItPaintedBackExactly) {
    auto painted = Build("painters 1");
    ASSERT_TRUE(painted);
    EXPECT_FALSE(painted->FromCache());
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_LT(std::filesystem::file_size(File()), painted->Atlas().rgba.size() / 2)
        << "runs of one pixel are kept short";
    auto read = Build("painters 1");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->FromCache());
    ExpectSameAtlas(*painted, *read);
}

// Other painters or other fonts make another atlas: the kept one must not be read for it.
TEST_F(CacheFolder, OtherPaintersOrFontsPaintAnewAndKeepTheirOwn) {
    ASSERT_TRUE(Build("painters 1"));
    auto otherPainters = Build("painters 2");
    ASSERT_TRUE(otherPainters);
    EXPECT_FALSE(otherPainters->FromCache());
    auto again = Build("painters 2");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->FromCache()) << "the new painters' atlas replaced the old one";
    auto otherFonts = Build("painters 2", true);
    ASSERT_TRUE(otherFonts);
    EXPECT_FALSE(otherFonts->FromCache());
    // With the fonts swapped, the regular set comes from the file that was bold before, so equal
    // advances show that the new atlas really holds the other fonts.
    EXPECT_EQ(otherFonts->Glyphs(false).Find('A').advance, again->Glyphs(true).Find('A').advance);
}

// A file cut short, with bytes added or its counts wrecked is never read as an atlas.
TEST_F(CacheFolder, ADamagedFileIsPaintedAnew) {
    auto painted = Build("painters 1");
    ASSERT_TRUE(painted);
    std::ifstream in(File(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The file opens with its key as one line of text; the offsets below count from the first byte
    // after that newline.
    const size_t afterKey = whole.find('\n') + 1;
    std::string hugeWidth = whole;
    hugeWidth[afterKey + 3] = '\x7f';
    std::string emptyRun = whole;
    // The length 4 must be given: the literal starts with a zero byte, and without it the string
    // would be empty.
    emptyRun.replace(afterKey + 20, 4, std::string("\x00\x80\x00\x00", 4));
    const struct {
        const char* what;
        std::string text;
    } damages[] = {
        {"empty", ""},
        {"the key alone", whole.substr(0, afterKey)},
        {"cut at half", whole.substr(0, whole.size() / 2)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"one byte more", whole + "x"},
        {"a width past the atlas", hugeWidth},
        {"a run of no pixels", emptyRun},
    };
    for (const auto& damage : damages) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Build opens the file.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damage.text;
        auto rebuilt = Build("painters 1");
        ASSERT_TRUE(rebuilt) << damage.what;
        EXPECT_FALSE(rebuilt->FromCache()) << damage.what;
        ExpectSameAtlas(*painted, *rebuilt);
    }
}

// A write of the atlas that a kill cut short is not left to take room in the folder.
TEST_F(CacheFolder, WritingTheAtlasRemovesACopyAKillLeftHalfWritten) {
    const std::filesystem::path leftover = folder_ / (std::string(AtlasCache::FILE_NAME) + ".tmp-Ab12Cd");
    std::ofstream(leftover, std::ios::binary) << "half an atlas";
    // The folder holds no finished atlas yet, so this build has to paint and write one, and the
    // clean-up is tied to that write.
    ASSERT_TRUE(Build("painters 1"));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST(MipChain, HalvesDownToOneTexelAveragingEachTwoByTwo) {
    // Odd sides round down: 5 x 3 gives 2 x 1 and then 1 x 1, so column 4 and row 2 go into no
    // average. The largest value, 160 + 20 + 3 = 183, still fits a byte.
    PixelImage base(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 4; ++c) base.Pixel(x, y)[c] = static_cast<uint8_t>(x * 40 + y * 10 + c);
    const std::vector<PixelImage> levels = MipChain(base);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].width, 2);
    EXPECT_EQ(levels[0].height, 1);
    EXPECT_EQ(levels[1].width, 1);
    EXPECT_EQ(levels[1].height, 1);
    // (0 + 40 + 10 + 50) / 4 and (80 + 120 + 90 + 130) / 4, rounded.
    EXPECT_EQ(levels[0].Pixel(0, 0)[0], 25);
    EXPECT_EQ(levels[0].Pixel(1, 0)[0], 105);
    EXPECT_EQ(levels[0].Pixel(1, 0)[3], 108);
    // The level above is one row high, so only its two texels count: (25 + 105) / 2 = 65.
    EXPECT_EQ(levels[1].Pixel(0, 0)[0], 65);
    EXPECT_TRUE(MipChain(PixelImage(1, 1)).empty());
    // A side already at 1 stays there while the other halves: 1 x 4 gives 1 x 2 and 1 x 1. The
    // base itself is not among the levels.
    EXPECT_EQ(MipChain(PixelImage(1, 4)).size(), 2u);
}

}  // namespace
