#pragma once
// The field codes a footer line may hold; the footer editor inserts them and
// the footer drawing replaces them on every page. Some codes begin with
// another one ("##MENO" / "##MENO2", "##PREVPODPIS" / "##PREVPODPIS1STR"),
// so a line is tested for the longer code first.
namespace folocodes {

inline constexpr char kStrana[] = "##PG";                       // page number
inline constexpr char kPocetStran[] = "##CPG";                  // number of pages
inline constexpr char kAktualnyDatum[] = "##ADATE";             // current date
inline constexpr char kDatumVypracovania[] = "##VDATE";         // date of preparation
inline constexpr char kMeno[] = "##MENO";                       // owner's name, every page
inline constexpr char kMeno2[] = "##MENO2";                     // owner's name, second page on
inline constexpr char kPrevzalPrvaStrana[] = "##PREVPODPIS1STR"; // "Prevzal" entry, first page
inline constexpr char kPrevzal[] = "##PREVPODPIS";              // "Prevzal" entry, last page
inline constexpr char kCiara[] = "##LN";                        // a line to write on

} // namespace folocodes
