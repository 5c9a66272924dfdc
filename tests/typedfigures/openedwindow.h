#pragma once
// A window of the typed-figures table, opened on its own small association
// as a person finds it before typing: shown, active, what the command needs
// besides the field already filled in.
#include "testsupport/widgets/bringforward.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QWidget;
class YpxModel;

namespace fixtures {
class FakeMainForm;
}

namespace typedfigures {

struct Opened {
    // What the window works in besides the model (the journal's context):
    // released last, after the window.
    std::shared_ptr<void> context;
    std::unique_ptr<YpxModel> model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<QWidget> window;
    QAbstractButton* command = nullptr;
    // Goes where the field is, when the window must be walked to it first
    // (a wizard's step); before what is stored is read.
    std::function<void(const char* field)> reach;
    // Types `text` into the field called `field` as a person does.
    std::function<void(const char* field, const QString& text)> type;
    // What the window's data holds for the field now; nullopt when nothing
    // is stored for it.
    std::function<std::optional<double>(const char* field)> stored;
};

// Shows the window and waits until it is active.
void show(QWidget& window);

using fixtures::bringForward;

// Clicks into the line edit called `field` and types over it, its page
// brought forward first when it stands on a page of a stack (`showPage`
// brings it where the window has its own way).
std::function<void(const char*, const QString&)> typingInto(QWidget& window,
                                                             std::function<void(const char*)> showPage = {});

// The windows of the table, each over its association.
Opened ownerEditor();
Opened ownerChange();
Opened paymentDialog();
Opened paymentImport();
Opened advanceCalculator();
Opened prescriptionEditor();
Opened heatWindow();
Opened meterRegister();
Opened houseCorrection();
Opened waterPrices();
Opened heatPrices();
Opened associationSettings();
Opened journalEntry();
Opened startingBalances();
Opened billingWizard();
Opened bankDomesticOrder();
Opened bankOfflineOrder();
Opened bankBatchOrder();
Opened bankListedOrderEdit();
Opened bankForeignPayment();

} // namespace typedfigures
