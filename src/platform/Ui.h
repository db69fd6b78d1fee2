#pragma once
// The UI widget model. Widgets are components on GameObjects that carry a RectTransform; a screen
// is a tree of such objects under a Canvas. Nothing here draws: the window layer reads the model.
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/ScrollList.h"
#include "platform/Selectable.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/UiDriver.h"
