#pragma once
// A small association for the heat billing window, data year 2024 in euro,
// billing groups 1 and 2:
//   owner 0 "Ján Novák", flat 1: heating in GJ, group 1; heat periods
//     01.07.–31.12. 12.5 and 01.01.–30.06. 20 (stored in this order);
//   owner 1 "Eva Malá", flat 2: heating in m3 (not admissible); one stored
//     period 01.01.–31.12. 40;
//   owner 2 "Peter Veľký", flat 3: two heating items in GJ and kWh;
//   owner 3 "Mária Nová", flat 4: heating in kWh, group 2; no periods;
//   owner 4 "Karol Starý", flat 5: no prescription.
// Price lines: cold water 01.01.–31.12. 2.5; heat 01.01.–30.06. 10 (group
// 1), 01.07.–31.12. 12 (group 1), 01.01.–31.12. 0.08 (group 2).
#include <memory>

class YpxModel;

namespace heathouse {

double d(int year, int month, int day);
std::unique_ptr<YpxModel> build();

} // namespace heathouse
