/*
 * Builds the queries for listing an order's signatures, preparing its signing or cancelling and
 * certifying that operation, and reads the bank's replies into result structures. The preparation
 * and certification queries share the operation's number and the choice of certification method. A
 * reply is recognised by the elements it holds. The rest prepares text for the person: captions
 * and values of a payment, paired by index, and the message for a certification whose outcome is
 * not known.
 */
#include "vortel/ordersigning.h"

#include "vortel/replyreader.h"
#include "vortel/windowrequests.h"
#include "common/text/bankamount.h"

namespace vortel {

namespace {

// The enum's number itself goes to the bank in both queries, so renumbering TOrderOperation
// changes what is asked for.
QString operationValue(TOrderOperation operation)
{
    return QString::number(int(operation));
}

// The lines of a grid cell ("#" between them), always three.
std::array<QString, 3> lines(const QString& cell)
{
    // The rest of the first split is split again: "a#b#c" gives a, then b and c.
    const auto [first, rest] = SplitCellText(cell);
    const auto [second, third] = SplitCellText(rest);
    return {first, second, third};
}

} // namespace

TQuery signatureListQuery(const QString& orderId)
{
    return {{QStringLiteral("trans_id"), orderId}};
}

TSignatureList readSignatureList(QStringView reply)
{
    TSignatureList out;
    // An error is looked for first, so a reply that holds one is Refused whatever else is in it. A
    // reply with neither an error nor sign-info goes back with the kind it was constructed with.
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TSignatureList::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    if (!ReplyHasElement(QStringLiteral("sign-info"), reply))
        return out;
    out.kind = TSignatureList::Signatures;
    // The entries are looked for inside "signs" when the reply has it, otherwise directly under
    // "sign-info". The kind is already set, so a list without entries still counts as Signatures.
    const QString outer = ReplyHasElement(QStringLiteral("signs"), reply) ? QStringLiteral("signs")
                                                                          : QStringLiteral("sign-info");
    for (QStringView sign : itemsOf(reply, outer, QStringLiteral("sign-detail"))) {
        // Each row is a grid cell of two lines, the date above the full name, with "#" between
        // them.
        out.rows.append(childText(sign, QStringLiteral("date")) + QLatin1Char('#')
                        + childText(sign, QStringLiteral("name")) + QLatin1Char(' ')
                        + childText(sign, QStringLiteral("surname")));
    }
    return out;
}

TQuery preparationQuery(const TPodpisInfo& record, TOrderOperation operation, int certifItem)
{
    // Any certifItem other than CertifBySms is taken as CertifByEok, here and in
    // orderCertificationQuery, so the same item selects the same method in both requests.
    return {{QStringLiteral("trans_id"), record.id},
            {QStringLiteral("item"), record.item},
            {QStringLiteral("typ_operacie"), operationValue(operation)},
            {QStringLiteral("typ_prikazu"), record.type},
            {QStringLiteral("pa"), certificationPa(certifItem == CertifBySms ? CertifBySms : CertifByEok)}};
}

// The index is the link to domesticPaymentValues: caption 4, "Suma", belongs to v[4]. Moving a
// caption means moving its value too. The table is built on the first call and the reference stays
// valid afterwards.
const TPaymentData& domesticPaymentCaptions()
{
    static const TPaymentData captions = {
        QStringLiteral("P.č."),          QStringLiteral("Dát. operácie"),
        QStringLiteral("Dát. transakcie"), QStringLiteral("ID transakcie/ID dávky"),
        QStringLiteral("Suma"),          QStringLiteral("Typ príkazu"),
        QStringLiteral("Stav"),          QStringLiteral("Príkaz podľa spracovania"),
        QStringLiteral("Z účtu"),        QStringLiteral("Názov"),
        QStringLiteral("Dni opak./Príkaz podpisu"), QStringLiteral("Poznámka"),
        QStringLiteral("VS, ŠS, KS"),
    };
    return captions;
}

// Paired by index with foreignValues as readPreparation fills them, from index 1 on.
const TPaymentData& foreignPaymentCaptions()
{
    static const TPaymentData captions = {
        QStringLiteral("P.č."),           QStringLiteral("Dát. splatnosti"),
        QStringLiteral("Suma"),           QStringLiteral("IBAN"),
        QStringLiteral("BIC kód"),        QStringLiteral("CC kód"),
        QStringLiteral("Príjemca (meno)"), QStringLiteral("Príjemca adresa"),
        QStringLiteral("Banka príjemcu (názov)"), QStringLiteral("Banka príjemcu adresa"),
        QStringLiteral("Spôsob realizácie"), QStringLiteral("Poplatky znáša"),
        QStringLiteral("Kontaktná osoba"),
    };
    return captions;
}

// The values come from the cells of the grid row, not from the bank's reply. Each cell is taken
// apart into its lines, which fill v[1] to v[12] in caption order; v[0] is the row number with a
// full stop, as "3.".
TPaymentData domesticPaymentValues(const TOrderRow& row, int rowNumber)
{
    TPaymentData v;
    v[0] = QString::number(rowNumber) + QLatin1Char('.');
    const auto dates = lines(row.cells[0]);
    const auto [amount, amountRest] = SplitCellText(row.cells[1]);
    const auto kind = lines(row.cells[2]);
    const auto account = lines(row.cells[3]);
    const auto note = lines(row.cells[4]);
    v[1] = dates[0];
    v[2] = dates[1];
    v[3] = dates[2];
    // The slash appears only when the cell has more than the amount: "10#20" becomes "10 / 20",
    // while "10" stays as it is.
    v[4] = amountRest.isEmpty() ? amount : amount + QStringLiteral(" / ") + amountRest;
    v[5] = kind[0];
    v[6] = kind[1];
    v[7] = kind[2];
    v[8] = account[0];
    v[9] = account[1];
    v[10] = account[2];
    v[11] = note[0];
    v[12] = note[1];
    return v;
}

TPreparation readPreparation(QStringView reply)
{
    TPreparation out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TPreparation::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    // The foreign element decides when both are present. With neither, the result goes back before
    // the certification fields are read.
    const bool foreign = ReplyHasElement(QStringLiteral("reply-fpayment"), reply);
    if (!foreign && !ReplyHasElement(QStringLiteral("reply-payment"), reply))
        return out;
    out.fields = readCertificationFields(reply);
    // A domestic reply gives only the certification fields; foreignValues are left untouched.
    if (!foreign) {
        out.kind = TPreparation::Domestic;
        return out;
    }
    out.kind = TPreparation::Foreign;
    // The bank names the foreign payment's data "fpayment-info" in its other
    // replies; either name is read.
    const QString parent = ReplyHasElement(QStringLiteral("fpayment-info"), reply) ? QStringLiteral("fpayment-info")
                                                                                   : QStringLiteral("fpayment-inf");
    auto field = [&](const char* child) { return ElementText(parent, QLatin1String(child), reply); };
    const QString comma = QStringLiteral(", ");
    // Indexes follow foreignPaymentCaptions. v[0], the place of the row number, is not filled
    // here.
    TPaymentData& v = out.foreignValues;
    v[1] = field("matur_date");
    v[2] = bankamount::shown(field("amount")) + QLatin1Char(' ') + field("currency");
    v[3] = field("acctidben");
    v[4] = field("biccode");
    v[5] = field("cccode");
    v[6] = field("beneficiary-name");
    // The commas are fixed, so an empty town still keeps its place between street and country.
    v[7] = field("beneficiary-street") + comma + field("beneficiary-town") + comma + field("beneficiary-country");
    v[8] = field("bankben-name");
    v[9] = field("bankben-street") + comma + field("bankben-town") + comma + field("bankben-country");
    v[10] = field("trntype");
    v[11] = field("feestype");
    v[12] = field("contactperson");
    return out;
}

TQuery orderCertificationQuery(const TPodpisInfo& record, TOrderOperation operation, const QString& code,
                               const QString& clientId, int certifItem)
{
    // Unlike the preparation query, this one sends no item, but adds the code and the client's id.
    return {{QStringLiteral("trans_id"), record.id},
            {QStringLiteral("typ_operacie"), operationValue(operation)},
            {QStringLiteral("typ_prikazu"), record.type},
            {QStringLiteral("sign_1"), code},
            {QStringLiteral("eok_1"), clientId},
            {QStringLiteral("pa"), certificationPa(certifItem == CertifBySms ? CertifBySms : CertifByEok)}};
}

TOrderCertification readOrderCertification(QStringView reply)
{
    TOrderCertification out;
    // An error does not end the reading here, unlike in the other two readers: `error` and
    // `confirmed` are set independently, and a reply can give both.
    if (ReplyHasElement(QStringLiteral("error"), reply))
        out.error = ReplyErrorText(reply);
    // The domestic confirmation is tried first and the first one found supplies the message.
    for (const char* parent : {"reply-payment-conf", "reply-fpayment-conf"}) {
        if (ReplyHasElement(QLatin1String(parent), reply)) {
            out.confirmed = true;
            out.message = PaymentResultText(QLatin1String(parent), reply);
            break;
        }
    }
    return out;
}

// An empty `error` means that a reply came but could not be read; otherwise the bank did not
// answer and the error is added at the end. An operation other than Sign is worded as a
// cancellation. `listed` chooses between saying that the page has just been loaded and telling the
// person to refresh it.
QString unknownOrderOperationText(TOrderOperation operation, const QString& error, bool listed)
{
    return (error.isEmpty() ? QStringLiteral("Odpoveď banky na certifikáciu sa nedá prečítať")
                            : QStringLiteral("Banka na certifikáciu neodpovedala"))
         + (operation == TOrderOperation::Sign ? QStringLiteral(", príkaz však mohol byť podpísaný. ")
                                               : QStringLiteral(", príkaz však mohol byť zrušený. "))
         + (listed ? QStringLiteral("Stav príkazu ukazuje stránka „Príkazy EB“, ktorá sa práve načítala z banky.")
                   : QStringLiteral("Stav príkazu ukáže stránka „Príkazy EB“ po načítaní z banky tlačidlom „Obnoviť "
                                    "údaje“."))
         + (error.isEmpty() ? QString() : QStringLiteral(" Komunikačná chyba: ") + error);
}

} // namespace vortel
