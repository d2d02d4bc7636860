/*
 * Shows a list of options in a popup and keeps the index of the chosen one. Opening makes a
 * covering canvas, clones the template into it and turns the template's toggle into one row for
 * each option; the list is activated last, when it has its size and place. Choosing, clicking
 * beside the list or disabling the control destroys the popup, and the next opening builds it
 * afresh. The popup reference thus also tells whether the list is open.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/object/bind.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {
namespace {

// The sorting order within the dropdown's own layer, high enough to lie over canvases with lower
// orders.
constexpr int kPopupOrder = 30000;

SceneObject& NewCover(std::string name, Transform& parent) {
    SceneObject& cover = SceneObject::New(std::move(name), &parent);
    // Cameras pick canvases by the layer of their object, so the cover has to share its parent's.
    cover.SetLayer(parent.Owner().Layer());
    cover.AddComponent<RectTransform>().Stretch();
    return cover;
}

/// Mirrors the list about the control when it would leave the bottom of the screen, and there is room above.
void KeepOnScreen(RectTransform& list, const RectTransform& control, const RectTransform& screen) {
    const Rect box = list.BoundsIn(screen), area = screen.LocalRect();
    // Twice the distance between the centres. With the control's centre at 100 and the list's at
    // 40, the list rises by 120 to 160, as far above the control as it was below.
    const float rise = 2 * (control.BoundsIn(screen).Center().y - box.Center().y);
    if (box.y < area.y && box.Max().y + rise <= area.Max().y)
        list.SetAnchoredPosition(list.AnchoredPosition() + Vector2(0, rise));
}

}  // namespace

int Dropdown::Value() const {
    // With three options, 7 reads as 2. With none, the upper limit is -1 and the outer `max` still
    // gives 0, so callers must check for an empty list before using this as an index.
    return std::max(0, std::min<int>(value, std::ssize(options) - 1));
}

void Dropdown::Set(int to, bool raiseEvent) {
    const int before = Value();
    // Stored raw first, so that `Value` can bring it into range. Setting 9 among three options
    // keeps 2, and raises no event if 2 was already the value.
    value = to;
    value = Value();
    ShowValue();
    if (raiseEvent && Value() != before) onValueChanged.Raise(Value());
}

void Dropdown::ShowValue() {
    const std::string_view shown = options.empty() ? std::string_view() : options[Value()];
    if (caption && caption->GetText() != shown) caption->SetText(std::string(shown));
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    // If the list was empty until now, the caption takes on the first of the new options.
    ShowValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    SetValueSilently(0);
}

void Dropdown::Open() {
    Canvas* canvas = Canvas::Around(Owner());
    if (popup || !canvas || !Usable()) return;
    // Checked before anything is built, so that the error leaves no popup behind. `FillList`
    // relies on the toggle being there.
    if (!listTemplate || !listTemplate->Owner().GetComponentInChildren<Toggle>(true))
        throw Error("\"{}\" needs a list template with a toggle in it", Owner().Path());
    RectTransform& screen = canvas->Root().GetRectTransform();
    MakePopup(screen);

    // Cloned beside the template, where its anchors still give the intended size. The size is read
    // there and the place after the move to the popup; then the anchors are centred, which could
    // disturb both, and both are put back.
    RectTransform& list = *RectTransform::Of(SceneObject::Clone(listTemplate->Owner(), listTemplate->Parent()));
    const Vector2 size = list.Size();
    list.SetParent(&popup->GetTransform());
    const Vector3 place = list.LocalPosition();
    list.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    list.SetSize(size);
    list.SetLocalPosition(place);
    list.Owner().name = "List";
    FillList(list);
    // Needs the list's final height, and so follows the filling.
    KeepOnScreen(list, GetRectTransform(), screen);
    list.Owner().SetActive(true);
}

/// Over the whole screen, so that no mask cuts the list and a click beside it closes it.
void Dropdown::MakePopup(RectTransform& screen) {
    popup = NewCover("Dropdown", screen);
    Canvas& canvas = popup->AddComponent<Canvas>();
    canvas.sorting = {Canvas::Around(Owner())->sorting.layer, kPopupOrder};
    canvas.SetOverridesSorting(true);
    // Made before the list joins the popup, so it is the earlier child and is drawn behind it.
    SceneObject& outside = NewCover("Outside", popup->GetTransform());
    outside.AddComponent<Image>();
    outside.AddComponent<Button>().onClick.Add(Bind(this, &Dropdown::Close));
}

void Dropdown::FillList(RectTransform& list) {
    Toggle& model = *list.Owner().GetComponentInChildren<Toggle>(true);
    RectTransform& rows = *Ref<RectTransform>(model.GetRectTransform().ParentRect());
    const float rowHeight = model.GetRectTransform().Size().y;
    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& row = SceneObject::Clone(model.Owner(), &rows);
        row.name = std::to_string(index);
        row.SetActive(true);
        // Rows are stacked by index: with a height of 20, row 2 starts at 40.
        RectTransform::Of(row)->SetSpan(kVertical, rowHeight * float(index), rowHeight);
        if (Text* label = row.GetComponentInChildren<Text>(true)) label->SetText(options[index]);
        Toggle& toggle = *row.GetComponent<Toggle>();
        // Marked silently and before the listener is added, or filling the list would already
        // choose an option.
        toggle.Set(index == Value(), false);
        // The toggle's new value is ignored, so clicking the current row, which turns it off, also
        // counts as choosing it.
        toggle.onValueChanged.Add([self = Ref(this), index](bool) { self->Choose(index); });
    }
    // The model goes only after the last row has been cloned from it.
    Destroy(&model.Owner());

    const float height = rowHeight * float(options.size());
    auto* scroll = list.Owner().GetComponent<ScrollView>();
    const float spare = (scroll ? scroll->Viewport() : rows).Size().y - height;
    // Three rows of 20 in a viewport of 150 leave 90 to spare, and the lower edge moves up by that
    // much. Without a scroll view, a negative number also counts and the list grows downwards to
    // hold all the rows.
    if (spare > 0 || !scroll) list.SetOffsetMin(list.OffsetMin() + Vector2(0, spare));
    if (!scroll) return;
    rows.SetLength(kVertical, height);
    // Brings the current option into view: the first gives 1 and the last 0, so option 1 of five
    // gives 0.75. The lower limit of 1 avoids dividing by zero when there is a single option.
    scroll->SetNormalizedAlong(kVertical, 1 - float(Value()) / std::max(float(options.size()) - 1, 1.0f));
}

void Dropdown::Choose(int index) {
    // The value comes last, so that whoever hears of it finds the list closed and the dropdown
    // selected.
    Close();
    Select();
    SetValue(index);
}

void Dropdown::Close() {
    // `OnMove` opens the list again straight after this, which works only if the reference reads
    // as empty by then.
    Destroy(popup);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The popup hangs under the root canvas and not under this object, so it would otherwise stay
    // on the screen.
    Close();
}

void Dropdown::OnPointerClick(PointerData& data) {
    if (Takes(data)) Open();
}

void Dropdown::OnSubmit(EventData&) {
    popup ? Close() : Open();
}

void Dropdown::OnMove(EventData& data) {
    // Sideways moves go on to a neighbouring control; only up and down are used here.
    if (data.direction.y == 0) return Control::OnMove(data);
    if (!Usable()) return;
    // Up is positive and leads to a lower index: from 2, a move of 1 gives 1.
    SetValue(Value() - int(data.direction.y));
    if (!popup) return;
    // Opened anew, so that the marked row and the scroll position follow the new value.
    Close();
    Open();
}

}  // namespace tamrel
