/*
 * Builds small widget trees, paints them and compares the draw commands that come out. Paint
 * resolves the layout afresh on each call, so a test can change a widget and paint again. The
 * order of commands is part of what is checked: a command is known only by its index, so the list
 * of kinds is asserted before single commands are read.
 */
#include <gtest/gtest.h>

#include "platform/UiLayoutTestTree.h"
#include "window/UiPainter.h"

namespace platform::test {
namespace {

using Kind = UiDrawCommand::Kind;
using UiLayoutPaintTest = UiTest;

// Without a focused field the painter gets null, and no text shows a caret.
std::vector<UiDrawCommand> Paint(const InputField* focused = nullptr) {
    std::vector<UiDrawCommand> commands;
    UiPainter::Paint(UiLayout::Resolve(kPhoneScreen), focused, commands);
    return commands;
}

std::vector<Kind> Kinds(const std::vector<UiDrawCommand>& commands) {
    std::vector<Kind> kinds;
    for (const UiDrawCommand& command : commands)
        kinds.push_back(command.kind);
    return kinds;
}

TEST_F(UiLayoutPaintTest, AnImageIsItsColouredRectangleWithItsSpriteNameAndALabelIsItsText) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* gauge = MakeNode("gauge", canvas, {.size = {200, 40}});
    gauge->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = gauge->AddComponent<Image>();
    image->color = {1, 0, 0, 1};
    image->spriteName = "gauge_fill";
    image->fillAmount = 0.25f;
    GameObject* label = MakeNode("label", gauge, {.size = {200, 40}});
    label->transform().SetLocalScale({2, 2, 1});
    auto* text = label->AddComponent<Text>();
    text->text = "12/30";
    text->color = {1, 1, 0, 1};
    text->fontSize = 20;

    std::vector<UiDrawCommand> commands = Paint();
    // Fatal on a mismatch, since the indexed reads that follow would otherwise run past a shorter
    // list.
    ASSERT_EQ(Kinds(commands), (std::vector<Kind>{Kind::Fill, Kind::Outline, Kind::Label, Kind::Label}));
    // The 200 by 40 gauge is centred at (360, 640), so it starts at (260, 620); a fill amount of
    // 0.25 leaves 50 of the 200 in width. The outline below keeps the full size.
    EXPECT_EQ(commands[0].rect, (Rect{260, 620, 50, 40}));  // a quarter filled
    // The image's alpha of 1 is multiplied by the 0.5 of the group on its node.
    EXPECT_EQ(commands[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(commands[1].rect, (Rect{260, 620, 200, 40}));
    EXPECT_EQ(commands[2].text, "gauge_fill");
    EXPECT_EQ(commands[2].align, UiDrawCommand::Align::TopLeft);
    EXPECT_EQ(commands[3].text, "12/30");
    // The label has no group of its own; it takes the 0.5 from its parent.
    EXPECT_EQ(commands[3].color, (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(commands[3].fontSize, 40);  // scaled with its node
    EXPECT_EQ(commands[3].align, UiDrawCommand::Align::Center);
    EXPECT_TRUE(commands[3].shadow);
}

TEST_F(UiLayoutPaintTest, InvisibleNodesDrawNothing) {
    GameObject* canvas = MakeCanvas("canvas");
    // A group alpha of 0 hides the image on the same node and also the text of the child, which is
    // opaque by itself.
    GameObject* faded = MakeNode("faded", canvas);
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    faded->AddComponent<Image>();
    MakeNode("child", faded)->AddComponent<Text>()->text = "hidden";
    // Three further reasons to draw nothing, each on its own node: a transparent colour, a text
    // that was never set and a disabled component.
    MakeNode("clear", canvas)->AddComponent<Image>()->color = Color::Clear();
    MakeNode("empty", canvas)->AddComponent<Text>();
    MakeNode("off", canvas)->AddComponent<Image>()->SetEnabled(false);

    EXPECT_TRUE(Paint().empty());
}

TEST_F(UiLayoutPaintTest, WidgetsShowTheirState) {
    GameObject* canvas = MakeCanvas("canvas");
    MakeNode("locked", canvas)->AddComponent<Button>()->interactable = false;
    MakeNode("toggle", canvas, {.size = {200, 40}})->AddComponent<Toggle>()->SetIsOn(true);
    auto* slider = MakeNode("slider", canvas, {.size = {200, 40}})->AddComponent<Slider>();
    slider->SetValue(0.75f);
    auto* field = MakeNode("field", canvas, {.size = {300, 60}})->AddComponent<InputField>();
    field->SetText("Kim");

    std::vector<UiDrawCommand> commands = Paint(field);
    ASSERT_EQ(Kinds(commands),
              (std::vector<Kind>{
                  Kind::Fill, Kind::Outline, Kind::Fill,                  // button face, locked shade
                  Kind::Outline, Kind::Fill,                              // check box, check
                  Kind::Fill, Kind::Fill, Kind::Fill, Kind::Outline,      // track, level, knob
                  Kind::Fill, Kind::Outline, Kind::Label, Kind::Outline,  // field, text, focus
              }));
    // The shade of a locked button covers exactly its face.
    EXPECT_EQ(commands[2].rect, commands[0].rect);
    EXPECT_FLOAT_EQ(commands[6].rect.width, 150);  // three quarters of the track
    EXPECT_EQ(commands[11].text, "Kim");
    EXPECT_TRUE(commands[11].caret);
    // The focus outline comes after the label in the list, so index 11 is the label with or
    // without focus.
    EXPECT_FALSE(Paint(nullptr)[11].caret);

    field->masked = true;
    field->SetText("pw한글");
    // One star per character, not per byte: the text is four characters but eight bytes in UTF-8.
    // Masking affects only what is painted; the field keeps its text.
    EXPECT_EQ(Paint(field)[11].text, "****");
    EXPECT_EQ(field->GetText(), "pw한글");
}

}  // namespace
}  // namespace platform::test
