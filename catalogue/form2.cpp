/*
 * Builds a screen with a single button from constexpr tables: build() first has buildScreen create
 * the window from kDesign, then connectClicks attaches the handler that unloads Form2. The string
 * Command1 links the control, focus and click tables.
 */
#include "form2.h"

#include <array>

#include "host/screenhost.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;

constexpr std::array kControls{
    ControlDesign{"Command1", Kind::Button, "TORNA ", {4920, 7920, 1815, 375}, {192, 255, 192},
                  {Family::MsSansSerif, 12}},
};
constexpr std::array kFocusOrder{"Command1"};
constexpr ScreenDesign kDesign{
    {"Casi possibili", {253, 255, 255}, true, 11880, 8520}, kControls, kFocusOrder};

constexpr std::array<ClickHandler, 1> kClicks{{
    {"Command1", [] { host::ScreenHost::unload(host::ScreenId::Form2); }},
}};

}  // namespace

ScreenWindow* Form2::build()
{
    ScreenWindow* window = buildScreen(kDesign);
    connectClicks(window, kClicks);
    return window;
}

}  // namespace catalogue
