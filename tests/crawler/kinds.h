#pragma once
// The kind every field declares where it is made (mesgo/fieldkind.h), as
// the crawler reads it. Until a tree has the declarations no field has a
// kind, and the crawler says so for every field it finds.
#include "common/text/numberinput.h"

#include <QString>

#include <optional>

#if __has_include("mesgo/fieldkind.h")
#include "mesgo/fieldkind.h"
#define YPX_CRAWLER_HAS_FIELD_KINDS 1
#else
class QWidget;
class QAbstractItemView;
namespace mesgo {
struct FieldKind {
    enum class Type { Number, Text, Date };
    Type type = Type::Text;
    QString name;
    numinput::Limits limits;
    int maxLength = 255;
};
inline std::optional<FieldKind> declaredKind(const QWidget*)
{
    return std::nullopt;
}
inline std::optional<FieldKind> declaredColumnKind(const QAbstractItemView*, int)
{
    return std::nullopt;
}
} // namespace mesgo
#define YPX_CRAWLER_HAS_FIELD_KINDS 0
#endif

namespace crawler {

using Kind = mesgo::FieldKind;

// "číslo (2 desatinné, bez znamienka, m2)", "text (255)", "dátum".
QString describe(const Kind& kind);

// One figure the field takes, derived from its limits: 12 or 12,5 (so many
// decimals as it holds), within its bounds.
QString goodFigure(const numinput::Limits& limits);

} // namespace crawler
