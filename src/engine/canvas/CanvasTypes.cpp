/*
 * Registers the canvas's components in three groups: the basic and drawn ones, the controls, and
 * the layout. Graphic is listed beside the classes derived from it because it serves as a bare tap
 * area by itself. Slider, Scrollbar and ToggleGroup reach this list through the other headers.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterCanvasTypes() {
    RegisterComponents<RectTransform, Canvas, CanvasGroup, RectMask, Graphic, Image, RawImage, Text>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, Scrollbar, InputField, ScrollRect>();
    RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, LayoutElement>();
}

}  // namespace ringside
