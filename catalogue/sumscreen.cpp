#include "sumscreen.h"

#include <array>

#include <QAbstractButton>

#include "host/screenhost.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;

struct Entry {
    const char* caption;
    int clientWidth, clientHeight;
    int tornaLeft, tornaTop;
};

constexpr std::array<Entry, 11> kEntries{{
    {"Numero 2", 10140, 8040, 8520, 6960},  {"Numero 3", 10590, 8070, 8520, 6720},
    {"Numero 4", 11520, 7080, 8640, 6720},  {"Numero 5", 11595, 7830, 7920, 6360},
    {"Numero 6", 11595, 7110, 8880, 6960},  {"Numero 7", 11625, 6975, 8880, 7080},
    {"Numero 8", 11355, 7845, 8640, 7080},  {"Numero 9", 11610, 7545, 7320, 7080},
    {"Numero 10", 11610, 7785, 7800, 7080}, {"Numero 11", 11595, 7650, 7680, 7080},
    {"Numero 12", 10305, 7905, 6840, 7080},
}};

constexpr std::array kFocusOrder{"Ctorna"};

}  // namespace

ScreenWindow* SumScreen::build()
{
    const Entry& e = kEntries.at(std::size_t(sum_ - 2));
    const std::array controls{
        ControlDesign{"Ctorna", Kind::Button, "Torna", {e.tornaLeft, e.tornaTop, 2415, 855},
                      {0, 255, 0}, {Family::SnapItc, 14.25}},
    };
    ScreenWindow* window = buildScreen(
        {{e.caption, {192, 255, 192}, true, e.clientWidth, e.clientHeight}, controls, kFocusOrder});
    const int sum = sum_;
    QObject::connect(control<QAbstractButton>(window, "Ctorna"), &QAbstractButton::clicked, window,
                     [sum] { host::ScreenHost::unload(host::sumScreen(sum)); });
    return window;
}

}  // namespace catalogue
