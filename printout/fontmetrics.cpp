#include "printout/fontmetrics.h"

#include "common/platform/fonts.h"

#include <QFontMetricsF>
#include <cmath>
#include <memory>
#include <vector>

namespace printfonts {

namespace {

// The em size whose cell (ascent + descent) is `cellHeight` pixels, from the
// family's proportions measured once at a large size.
int pixelSizeFor(const QString& family, bool bold, int cellHeight)
{
    struct Ratio {
        QString family;
        bool bold;
        double cellPerEm;
    };
    thread_local std::vector<Ratio> ratios;
    double cellPerEm = 0.0;
    for (const Ratio& r : ratios)
        if (r.bold == bold && r.family == family)
            cellPerEm = r.cellPerEm;
    if (cellPerEm <= 0.0) {
        QFont probe(family);
        probe.setPixelSize(1000);
        probe.setBold(bold);
        probe.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(probe);
        cellPerEm = m.height() > 0 ? m.height() / 1000.0 : 1.0;
        ratios.push_back({family, bold, cellPerEm});
    }
    return std::max(1, int(std::lround(cellHeight / cellPerEm)));
}

} // namespace

QFont qfont(const TFontSpec& spec)
{
    const QString family = fonts::family(spec.face);
    QFont font(family);
    font.setPixelSize(pixelSizeFor(family, spec.bold, std::max(1, spec.height)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

struct Entry {
    TFontSpec spec;
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
};

const Entry& entry(const TFontSpec& spec)
{
    thread_local std::vector<Entry> cache;
    thread_local size_t last = 0;
    if (last < cache.size() && cache[last].spec == spec)
        return cache[last];
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].spec == spec) {
            last = i;
            return cache[i];
        }
    if (cache.size() > 64)
        cache.erase(cache.begin());
    const QFont font = qfont(spec);
    cache.push_back({spec, font, std::make_unique<QFontMetrics>(font)});
    last = cache.size() - 1;
    return cache.back();
}

} // namespace

const QFont& cachedFont(const TFontSpec& spec) { return entry(spec).font; }

const QFontMetrics& metrics(const TFontSpec& spec) { return *entry(spec).metrics; }

} // namespace printfonts
