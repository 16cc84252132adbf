#include "form5.h"

#include <array>

#include "host/screenhost.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;
using host::ScreenHost;
using host::ScreenId;

constexpr Rgb kCyan{0, 255, 255};
constexpr FontSpec kButtonFont{Family::SnapItc, 11.25};

constexpr std::array kControls{
    ControlDesign{"C2", Kind::Button, "Casi favorevoli all'uscita del numero 2", {1080, 2280, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C3", Kind::Button, "Casi favorevoli all'uscita del numero 3", {4320, 2280, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C4", Kind::Button, "Casi favorevoli all'uscita del numero 4", {7440, 2280, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C5", Kind::Button, "Casi favorevoli all'uscita del numero 5", {1080, 3600, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C6", Kind::Button, "Casi favorevoli all'uscita del numero 6", {4320, 3600, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C7", Kind::Button, "Casi favorevoli all'uscita del numero 7", {7440, 3600, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C8", Kind::Button, "Casi favorevoli all'uscita del numero 8", {1080, 4920, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C9", Kind::Button, "Casi favorevoli all'uscita del numero 9", {4320, 4920, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C10", Kind::Button, "Casi favorevoli all'uscita del numero 10", {7440, 4920, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C11", Kind::Button, "Casi favorevoli all'uscita del numero 11", {1080, 6120, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"C12", Kind::Button, "Casi favorevoli all'uscita del numero 12", {4320, 6120, 2655, 975}, kCyan, kButtonFont},
    ControlDesign{"Ctorna", Kind::Button, "Torna", {7440, 6120, 2655, 975}, kCyan, kButtonFont},
};
constexpr std::array kFocusOrder{"C2", "C4", "C7", "C12", "C9", "C6",
                                 "C3", "C10", "C11", "C8", "C5", "Ctorna"};
constexpr ScreenDesign kDesign{
    {"Casi favorevoli", {192, 255, 255}, true, 11175, 7245}, kControls, kFocusOrder};

template <int sum>
void showSum() { ScreenHost::show(host::sumScreen(sum)); }

constexpr std::array<ClickHandler, 12> kClicks{{
    {"C2", showSum<2>}, {"C3", showSum<3>}, {"C4", showSum<4>}, {"C5", showSum<5>},
    {"C6", showSum<6>}, {"C7", showSum<7>}, {"C8", showSum<8>}, {"C9", showSum<9>},
    {"C10", showSum<10>}, {"C11", showSum<11>}, {"C12", showSum<12>},
    {"Ctorna", [] { ScreenHost::unload(ScreenId::Form5); }},
}};

}  // namespace

ScreenWindow* Form5::build()
{
    ScreenWindow* window = buildScreen(kDesign);
    connectClicks(window, kClicks);
    return window;
}

}  // namespace catalogue
