/*
 * Builds the screen where the player picks tile faces and a background. BuildThemesScreen adds two
 * tabs; each tab makes its page, each page a scrolling grid, and the grid one card for each theme
 * id. The tabs share this code and differ by ThemeType, which selects a card layout and the
 * highest id. The cards hand the player's choice to the ThemesHandler through UIToggle_Theme,
 * while both tabs share one variable for the open tab.
 */
#include "gameplay/themes/ThemesScreen.h"

#include "engine/ui/ToggleGroup.h"
#include "framework/look/Pictures.h"
#include "framework/look/PopIn.h"
#include "framework/look/Screens.h"
#include "framework/look/ScrollList.h"
#include "gameplay/themes/LivingBackground.h"
#include "gameplay/themes/ThemeBackgroundViews.h"
#include "gameplay/themes/ThemedScreen.h"
#include "gameplay/themes/UIToggle_Theme.h"
#include "gameplay/themes/UIView_ThemesTab.h"
#include "shell/helpers/UI_BackScreenButton.h"
#include "shell/helpers/UI_ScrollRectNormalizer.h"

namespace zolvane {

namespace {

constexpr const char* kThemesAtlas = "ui/themes";
// Indexed by theme id and used for face cards as well as background cards, so face 2 and
// background 2 bear the same name. The table is sized by the background ids; a higher
// MaxTileFaceId alone would make AddCard read past its end.
constexpr PerBackground<const char*> kThemeNames{"theme_jade_night", "theme_peach_dusk", "theme_porcelain_rain",
                                                 "theme_maple_ember", "theme_moonlit_snow"};

constexpr Vec2 kTabSize{470, 112};
// The place of the backgrounds tab; the faces tab negates x. At 470 wide and centred on 245, a tab
// runs from 10 to 480, which leaves 20 units between the two.
constexpr Vec2 kTabPosition{245, 850};
constexpr float kTabMargin = 8;
constexpr Vec2 kListPosition{0, -190};
constexpr Vec2 kListSize{1020, 1900};
constexpr float kCardAlpha = 0.72f;
// Serves as the rim's margin around a card and as the grid's padding, so the rims of the outer
// cards have room inside the list.
constexpr float kRimMargin = 24;
/// Below the last card, so that scrolled to its end the list stops clear of the lotus at the foot of the screen.
constexpr float kListBottomPadding = 140;

/// Where the parts of a tab's cards go.
struct CardLayout {
    // A prefix that AddCard completes with the theme id, as it does for the preview: "tiles_"
    // becomes "tiles_2".
    const char* control;
    const char* previewAtlas;
    const char* preview;
    int columns;
    Vec2 size;
    Vec2 previewPosition;
    // Multiplies the sprite's own size, so previews keep their proportions whatever the picture
    // measures.
    float previewScale;
    Vec2 namePosition;
    Vec2 nameBox;
    TextStyle nameStyle;
    Vec2 markPosition;
};

constexpr CardLayout kFaceCard{.control = "tiles_",
                               .previewAtlas = "ui/theme_faces",
                               .preview = "face_preview_",
                               .columns = 1,
                               .size{960, 320},
                               .previewPosition{-225, 0},
                               .previewScale = 1.1f,
                               .namePosition{190, 0},
                               .nameBox{300, 200},
                               .nameStyle = styles::Light(56),
                               .markPosition{400, 0}};

constexpr CardLayout kBackgroundCard{.control = "background_",
                                     .previewAtlas = "ui/theme_backgrounds",
                                     .preview = "background_preview_",
                                     .columns = 2,
                                     .size{400, 592},
                                     .previewPosition{0, 34},
                                     .previewScale = 1.16f,
                                     .namePosition{0, -250},
                                     .nameBox{360, 70},
                                     .nameStyle = styles::Title(46),
                                     .markPosition{126, -160}};

void AddCardPlate(Toggle& card, ThemesHandler& themesHandler) {
    // Holds a tint for every background, because the plate follows the one now in use and not the
    // one its card offers. A card therefore changes colour when another background loads.
    PerBackground<Color> colors;
    for (int id = 0; id < std::ssize(colors); ++id)
        colors[id] = BackgroundShade(id).WithAlpha(kCardAlpha);
    Image& plate = AddBacking(card.Face(), LoadSprite(kThemesAtlas, "plate"));
    plate.GetNode().Add<UIView_ThemeBackgroundGraphicColor>(themesHandler, plate, colors);
    // The chosen rim is the first argument and the plain rim the second. C++ does not fix the
    // order in which arguments are evaluated, so nothing may depend on which rim is added first.
    card.SetViews(&AddBacking(card.Face(), LoadSprite(kThemesAtlas, "rim_chosen"), kRimMargin).GetNode(),
                  &AddBacking(card.Face(), LoadSprite(kThemesAtlas, "rim"), kRimMargin).GetNode());
}

Toggle& AddCard(Node& list, const CardLayout& layout, ThemeType type, int id, ThemesHandler& themesHandler) {
    // Names both the node and the toggle, and the id keeps it unique within a page.
    const std::string control = layout.control + std::to_string(id);
    auto& card = list.AddChild(control, {}, layout.size).Add<Toggle>(control);
    card.pressedScale = 0.97f;
    AddCardPlate(card, themesHandler);

    const Sprite preview = LoadSprite(layout.previewAtlas, layout.preview + std::to_string(id));
    AddPicture(card.Face(), preview, layout.previewPosition, preview.size * layout.previewScale);
    AddLabel(card.Face(), kThemeNames[id], layout.namePosition, layout.nameBox, layout.nameStyle);

    // Needed twice: as the picture that the mark starts with, and among the parts, so that the
    // toggle can put it back after the check mark.
    const Sprite emptyMark = LoadSprite(kThemesAtlas, "mark_empty");
    const UIToggle_Theme::Parts parts{card, AddPicture(card.Face(), emptyMark, layout.markPosition),
                                      CommonSprite("check_mark"), emptyMark};
    card.GetNode().Add<UIToggle_Theme>(parts, type, id, themesHandler);
    card.GetNode().Add<PopIn>();
    return card;
}

ScrollView& AddChoices(Node& page, ThemeType type, ThemesHandler& themesHandler) {
    const bool isFace = type == ThemeType::Face;
    const CardLayout& layout = isFace ? kFaceCard : kBackgroundCard;
    // The cells must fit the list's width of 1020. Faces take 960 plus two margins of 24, or 1008;
    // backgrounds take two cells of 400, a gap of 36 and the margins, or 884.
    ScrollView& list = AddScrollGrid(
        page, kListPosition, kListSize,
        {.columns = layout.columns,
         .cellSize = layout.size,
         .spacing = Vec2(36),
         .padding = {.left = kRimMargin, .top = kRimMargin, .right = kRimMargin, .bottom = kListBottomPadding}});
    list.GetNode().Add<UI_ScrollRectNormalizer>(list);
    // Each page has a group of its own, so choosing a face does not clear the chosen background.
    auto& group = list.Content().Add<ToggleGroup>();
    // The highest id is included, so a maximum of 4 gives five cards.
    for (int id = 0; id <= (isFace ? ThemesHandler::MaxTileFaceId : ThemesHandler::MaxBackgroundId); ++id)
        AddCard(list.Content(), layout, type, id, themesHandler).SetGroup(group);
    return list;
}

void AddTab(Node& stage, ThemeType type, const char* name, ThemesHandler& themesHandler, IntVariable& tabIdVariable) {
    const Vec2 position{type == ThemeType::Face ? -kTabPosition.x : kTabPosition.x, kTabPosition.y};
    GameButton& button = AddButton(stage, name, position, kTabSize, kToggleSound);
    Node& page = stage.AddChild("Page").Stretch();
    // Braced initialisers run in the order written, so the tab's backing is added to the button
    // before its label. The page has to exist by now, since AddChoices fills it here.
    const UIView_ThemesTab::Parts parts{.button = button,
                                        .view = AddBacking(button.Face(), CommonSprite("tab_inactive"), kTabMargin),
                                        .textView = AddLabel(button.Face(), name, {0, 2}, kTabSize - Vec2(48, 20),
                                                             styles::OneLine(styles::Body(52, kWhite))),
                                        .page = page,
                                        .scrollRect = AddChoices(page, type, themesHandler),
                                        .active = {CommonSprite("tab_active"), palette::kCream},
                                        .inactive = {CommonSprite("tab_inactive"), palette::kInk}};
    // The number of the ThemeType is the tab's id in the shared variable, so renumbering the enum
    // would change which tab a kept value means.
    button.GetNode().Add<UIView_ThemesTab>(parts, static_cast<int>(type), tabIdVariable);
}

} // namespace

void BuildThemesScreen(Node& canvas, UIStateBase& state, UIState& homeState, ThemesHandler& themesHandler,
                       IntVariable& tabIdVariable) {
    // The themed frame comes first, since the back button and both tabs are placed on its stage;
    // Finish is called once they are all there.
    ScreenFrame screen = AddThemedScreen(canvas, state, themesHandler, "themes");
    AddBackScreenButton(screen.stage, homeState);
    AddTab(screen.stage, ThemeType::Face, "tab_tiles", themesHandler, tabIdVariable);
    AddTab(screen.stage, ThemeType::Background, "tab_backgrounds", themesHandler, tabIdVariable);
    screen.Finish();
}

} // namespace zolvane
