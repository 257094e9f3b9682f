#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterCanvasTypes() {
    RegisterComponents<Canvas, CanvasGroup, RectMask, Graphic, Image, RawImage, Text>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, Scrollbar, InputField, ScrollRect>();
    RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, LayoutElement>();
}

}  // namespace ringside
