#include "form1.h"

#include <array>

#include "host/screenhost.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/screenwindow.h"

namespace simulation {
namespace {

using namespace toolkit;

constexpr std::array kControls{
    ControlDesign{"Command3", Kind::FlatButton, "TORNA", {8400, 7920, 1815, 375}, {255, 192, 192},
                  {Family::MsSansSerif, 12}},
};
constexpr std::array kFocusOrder{"Command3"};
constexpr ScreenDesign kDesign{
    {"Simulazione", {255, 192, 192}, true, 11880, 8295}, kControls, kFocusOrder};

constexpr std::array<ClickHandler, 1> kClicks{{
    {"Command3", [] { host::ScreenHost::unload(host::ScreenId::Form1); }},
}};

}  // namespace

ScreenWindow* Form1::build()
{
    ScreenWindow* window = buildScreen(kDesign);
    connectClicks(window, kClicks);
    return window;
}

}  // namespace simulation
