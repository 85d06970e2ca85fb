/*
 * Builds scroll views with a thumb beside them, and lays out their content as a column or a grid.
 * Both public functions go through AddScrollView and differ in the layout they put on `Content()`.
 * The thumb only reads the view, once in each late update.
 */
#include "framework/look/ScrollList.h"

#include "engine/ui/StackLayout.h"
#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

constexpr float kThumbWidth = 14;
constexpr float kMinThumbLength = 64;
/// Leaves room for the shadows of the first and last items.
constexpr Insets kListPadding{0, 12, 0, 20};

class ScrollThumb final : public Component {
public:
    ScrollThumb(Node& node, const ScrollView& view)
        : Component(node), _view(view), _thumb(node.Add<Image>(CommonSprite("scroll_thumb"))) {}

protected:
    void LateUpdate() override {
        const float window = _view.GetNode().Size().y;
        // Never less than the window, so a list that fits gives equality here and hides the thumb
        // below.
        const float content = std::max(_view.Content().Size().y, window);
        const float length = std::max(window * window / content, kMinThumbLength);
        const float share = Clamp01(_view.NormalizedPosition().y);
        // Disables the image alone, so this component keeps running and can show the thumb again
        // once the content grows.
        _thumb.SetEnabled(content > window);
        // A window of 1000 over a content of 4000 gives a length of 250. The centre then moves
        // between -375 and 375, which keeps the thumb's ends within the window.
        GetNode().SetHeight(length).SetAnchoredPosition({kThumbWidth, (share - 0.5f) * (window - length)});
    }

private:
    const ScrollView& _view;
    Image& _thumb;
};

ScrollView& AddScrollView(Node& parent, Vec2 position, Vec2 size) {
    Node& frame = parent.AddChild("List", position, size);
    auto& view = frame.AddChild("View").Stretch().Add<ScrollView>();
    frame.AddChild("Thumb", {}, Vec2(kThumbWidth), Anchors::Right()).Add<ScrollThumb>(view);
    return view;
}

} // namespace

ScrollView& AddScrollList(Node& parent, Vec2 position, Vec2 size, float spacing) {
    ScrollView& view = AddScrollView(parent, position, size);
    view.Content().Add<StackLayout>(StackOptions{.spacing = spacing, .padding = kListPadding, .fitContent = true});
    return view;
}

ScrollView& AddScrollGrid(Node& parent, Vec2 position, Vec2 size, GridOptions grid) {
    ScrollView& view = AddScrollView(parent, position, size);
    // Overrides what the caller set: the thumb is measured from the content's size, so the content
    // has to grow with its items.
    grid.fitContent = true;
    view.Content().Add<GridLayout>(grid);
    return view;
}

} // namespace zolvane
