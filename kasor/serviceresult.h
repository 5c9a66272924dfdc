#pragma once
// The results the journal's services for the program report. 0 is success
// (for getNaklady and prepocKonverzMena also when the data file simply has
// no journal yet); every other value says why nothing was read or written.
// The program reads them without linking the journal: constants only.
namespace kasorresult {
constexpr int kHotovo = 0;
// The journal file exists but could not be read (locked, a version the
// journal does not know, damaged); nothing was changed or written.
constexpr int kDennikNecitatelny = 11001;
// The journal file could not be written; the old file is whole.
constexpr int kZapisZlyhal = 11002;
// The data file's name is not "*.ypx", so it has no journal.
constexpr int kBezCestyDennika = 11003;
// getNaklady: the prescription work object has no groups.
constexpr int kBezSkupin = 11004;
// prepocKonverzMena: the conversion rate is not above 0.
constexpr int kZlyKurz = 11005;
// exportForNewYear: the current data file has no journal, so the new one
// gets none either; nothing was written.
constexpr int kBezDennika = 11006;
} // namespace kasorresult
