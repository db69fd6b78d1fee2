/*
 * Checks how text is measured, broken into lines, coloured and drawn. SDL's software renderer
 * draws into a memory surface, so each test can count the pixels of a colour after Draw. Measure
 * is checked without drawing, mostly by comparing one width with another, which keeps the tests
 * independent of exact font metrics. The text being composed in InputMethod is global state that
 * drawing reads, so TearDown resets it.
 */
#include "window/WindowText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/InputMethod.h"

namespace platform::test {
namespace {

constexpr int kWidth = 720, kHeight = 200;
constexpr const char* kLeave = "정말 나가시겠습니까?";

// Labels drawn by SDL's software renderer into a surface that the test reads back.
class WindowTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The surface is created by its member initializer, before SetUp runs, and the renderer
        // needs it.
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(renderer, nullptr);
        text = std::make_unique<WindowText>(renderer);
        ASSERT_FALSE(text->FontFiles().empty()) << "no font installed";
    }
    void TearDown() override {
        // The text object works with the renderer and so goes first. The surface outlives both,
        // because its owner frees it only when the fixture is destroyed.
        text.reset();
        SDL_DestroyRenderer(renderer);
        InputMethod::Reset();
    }

    // Draws one label, centred on the surface, and ends the frame.
    void Draw(const std::string& label, Color color = Color::White(), bool caret = false) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        UiDrawCommand command{UiDrawCommand::Kind::Label,   {},    color, label, 40,
                              UiDrawCommand::Align::Center, false, caret};
        text->Draw(command, {0, 0, kWidth, kHeight});
        text->EndFrame();
        // SDL may queue drawing commands until the frame is presented; without this call the
        // surface could still hold old pixels when they are counted.
        SDL_RenderPresent(renderer);
    }
    // Pixels whose colour passes the test.
    template <typename Test>
    int Count(Test test) const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Uint8 r, g, b;
                // The pitch is in bytes and may include padding, so a quarter of it is the row
                // length in 32-bit pixels: 2880 bytes make 720.
                SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x],
                           surface->format, &r, &g, &b);
                count += test(r, g, b) ? 1 : 0;
            }
        return count;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<WindowText> text;
};

TEST_F(WindowTextTest, HangulIsMeasuredAndDrawnWithTheMainFont) {
    ASSERT_NE(text->FontFiles()[0].find("Nanum"), std::string::npos) << "fonts-nanum is not installed";
    // A wrap width of 0 means no limit, so only a newline can start another line.
    const WindowText::Extent leave = text->Measure(kLeave, 40, 0);
    EXPECT_EQ(leave.missingGlyphs, 0);
    EXPECT_EQ(leave.lines, 1);
    EXPECT_GT(text->Measure("정", 40, 0).width, 20) << "a Hangul syllable is about a font size wide";
    EXPECT_GT(leave.width, 10 * 20);

    Draw(kLeave);
    EXPECT_GT(Count([](Uint8 r, Uint8 g, Uint8 b) { return r > 200 && g > 200 && b > 200; }), 500);
}

TEST_F(WindowTextTest, AGlyphTheMainFontLacksComesFromTheLatinFont) {
    ASSERT_EQ(text->FontFiles().size(), 2u);
    EXPECT_EQ(text->Measure("\xE2\x9A\xA0 경고", 40, 0).missingGlyphs, 0);     // the warning sign
    const WindowText::Extent none = text->Measure("\xF4\x8F\xBF\xBD", 40, 0);  // a private code point
    // A glyph that no font has is counted as missing but still takes up width, so the text after
    // it is not drawn over its box.
    EXPECT_EQ(none.missingGlyphs, 1);
    EXPECT_GT(none.width, 0) << "drawn as a box";
}

TEST_F(WindowTextTest, LinesBreakAtSpacesAndInsideWordsTooLongForALine) {
    // The limits below come from measured widths, so the cases hold whatever the font's exact
    // metrics are.
    const int whole = text->Measure(kLeave, 40, 0).width;
    const int firstWord = text->Measure("정말", 40, 0).width;
    const int longWord = text->Measure("가나다라마바사아자차카타파하", 40, 0).width;
    struct Case {
        std::string text;
        int wrap;
        int lines;
    };
    // The exact width still fits, and one pixel less moves the second word down. The long word has
    // 14 syllables of about equal width, so a third of it holds four whole ones: 4, 4, 4 and 2
    // make four lines. Empty text still counts as one line.
    const Case cases[] = {
        {kLeave, 0, 1},         {kLeave, whole, 1},
        {kLeave, whole - 1, 2}, {"가나다라마바사아자차카타파하", longWord / 3, 4},
        {"Gold\nGems", 0, 2},   {"", 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.wrap));
        const WindowText::Extent extent = text->Measure(c.text, 40, c.wrap);
        EXPECT_EQ(extent.lines, c.lines);
        if (c.wrap > 0) {
            EXPECT_LE(extent.width, c.wrap);
        }
    }
    // The space at the break adds nothing: the widest line is exactly the second word.
    EXPECT_EQ(text->Measure(kLeave, 40, whole - 1).width, text->Measure("나가시겠습니까?", 40, 0).width);
    // Only the first word fits this limit, so the longer second word has to be broken inside.
    EXPECT_GE(text->Measure(kLeave, 40, firstWord).lines, 2);
}

TEST_F(WindowTextTest, ColourTagsColourTheirTextAndAreNotShown) {
    // A colour tag takes no width, while another tag such as b is kept as ordinary text and makes
    // the label wider.
    EXPECT_EQ(text->Measure("<color=#ff0000>1,250</color>/3,000", 40, 0).width,
              text->Measure("1,250/3,000", 40, 0).width);
    EXPECT_GT(text->Measure("<b>x</b>", 40, 0).width, text->Measure("x", 40, 0).width) << "not a colour tag";

    Draw("<color=#ff0000>1,250</color>/3,000");
    auto red = [](Uint8 r, Uint8 g, Uint8 b) { return r > 200 && g < 60 && b < 60; };
    auto white = [](Uint8 r, Uint8 g, Uint8 b) { return r > 200 && g > 200 && b > 200; };
    EXPECT_GT(Count(red), 100);
    EXPECT_GT(Count(white), 100);

    // The label's own colour is green, so a green pixel would mean that the named colour in the
    // tag was not applied.
    Draw("<color=red>1,250</color>", {0, 1, 0, 1});
    EXPECT_GT(Count(red), 100);
    EXPECT_EQ(Count([](Uint8 r, Uint8 g, Uint8) { return g > 200 && r < 60; }), 0) << "the tag wins";
}

TEST_F(WindowTextTest, TheEditedLabelShowsTheCompositionBeforeTheCaret) {
    // The first count already includes the caret, so the growth below comes from the composed
    // syllable, although the label itself stays "Kim".
    Draw("Kim", Color::White(), true);
    const int typed = Count([](Uint8 r, Uint8, Uint8) { return r > 200; });
    InputMethod::SetCompositionString("한");
    Draw("Kim", Color::White(), true);
    EXPECT_GT(Count([](Uint8 r, Uint8, Uint8) { return r > 200; }), typed + 50);
}

}  // namespace
}  // namespace platform::test
