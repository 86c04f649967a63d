/*
 * Binds widget classes to the strings by which scenes ask for them, so it has to run before a
 * scene that names one is loaded.
 */
#include "widgets/widgets.h"

#include "engine/template.h"
#include "widgets/draggable_camera.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/label_line.h"
#include "widgets/scroll_grid.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"
#include "widgets/text_input.h"
#include "widgets/text_list.h"
#include "widgets/typewriter.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

// The string is separate from the class name: a class may be renamed as long as its string stays
// the one that scenes use.
void RegisterWidgets() {
    RegisterComponent<Button>("Button");
    RegisterComponent<DragCamera>("DragCamera");
    RegisterComponent<DraggableCamera>("DraggableCamera");
    RegisterComponent<Grid>("Grid");
    RegisterComponent<Label>("Label");
    RegisterComponent<LabelLine>("LabelLine");
    RegisterComponent<Panel>("Panel");
    RegisterComponent<ScrollGrid>("ScrollGrid");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Sprite>("Sprite");
    RegisterComponent<TextInput>("TextInput");
    RegisterComponent<TextList>("TextList");
    RegisterComponent<Texture>("Texture");
    // WidgetTween has no entry of its own: its Apply is pure virtual, so it cannot be created, and
    // scenes name one of its subclasses.
    RegisterComponent<TweenAlpha>("TweenAlpha");
    RegisterComponent<TweenAngle>("TweenAngle");
    RegisterComponent<TweenPosition>("TweenPosition");
    RegisterComponent<TweenScale>("TweenScale");
    RegisterComponent<Typewriter>("Typewriter");
    RegisterComponent<UIRoot>("UIRoot");
}

} // namespace ruvenhall
