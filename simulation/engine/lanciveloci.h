// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation/engine/sorgentexoshiro.h"

namespace simulation {

// The fast form of SorgenteXoshiro::lanciaCoppie. A block is 8 steps of the 8 streams: 64 throws,
// one output each. The counts do not depend on the order inside a block, so the lanes may take
// them in any order; the state ends where 8 plain steps would leave it.
namespace lanciveloci {

inline constexpr int kLanciPerBlocco = 8 * SorgenteXoshiro::kFlussi;

void lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi);

// Both forms, for the tests; lanciaBlocchi picks one at run time.
void lanciaBlocchiBase(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi);
void lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi);
bool avx2Disponibile();

}  // namespace lanciveloci

}  // namespace simulation
