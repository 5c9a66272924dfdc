#pragma once
// The mass payments of the stand-in bank: the initialisation of a payment
// (which opens a new, empty batch), the adding of orders to the batch, its
// list, its confirmation (the code calculator's data for SMS and EOK, a
// plain result for "prepared for signing") and its certification with a
// code. It remembers every order it was sent and the batch it holds, and it
// refuses an order whose variable symbol it was told to refuse. A batch lives
// in the login that opened it:
//
//   TBankStandIn bank;
//   TMassPaymentStandIn mass;
//   mass.attachTo(bank);
//   mass.refuseVariableSymbol("3003", "Neplatný účet príjemcu");
//   ... send ...
//   EXPECT_EQ(mass.batch().size(), 2);
#include "testsupport/bank/bankstandin.h"

#include <QList>
#include <QString>
#include <memory>

// One order as the stand-in received it (decoded query values).
struct TStandInOrder {
    QString id;  // given by the stand-in when it accepted the order
    QString prefix, account, bank, ks, vs, ss, amount, currency, note, type, valueDate, revocable, repeat,
        repeatDays, express, pa;
};

class TMassPaymentStandIn {
public:
    TMassPaymentStandIn();
    ~TMassPaymentStandIn();

    // Answers the payment paths of that bank from now on (the bank must
    // outlive no request of this object's: keep both in one test).
    void attachTo(TBankStandIn& bank);

    // Orders with that variable symbol are refused with the text.
    void refuseVariableSymbol(const QString& vs, const QString& text);
    // The SMS or calculator code the certification accepts (default "112233").
    void setCertificationCode(const QString& code);

    // Every add request received, refused ones included, in order.
    QList<TStandInOrder> received() const;
    // The orders of the open batch (empty after a new initialisation).
    QList<TStandInOrder> batch() const;
    // Batches confirmed so far, each with its orders.
    QList<QList<TStandInOrder>> confirmed() const;
    // Batches certified so far, each with its orders: what the bank carries out.
    QList<QList<TStandInOrder>> certifiedBatches() const;
    int initialisations() const;
    bool certified() const;

    static QByteArray addReply(const QList<TStandInOrder>& batch);
    static QByteArray listReply(const QList<TStandInOrder>& batch);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
