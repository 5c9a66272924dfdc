#pragma once
// How the main window's commands reach the windows of the subsystems. Each
// subsystem's commands are connected in a file of their own beside the main
// window (ownercommands.cpp, metercommands.cpp, ...), declared here and
// called once from TMainForm::connectCommands.
//
// Every command of the main window (its menu and pop-up entries, tool
// buttons and the links of the owner card) is connected through the
// functions below and is one of two kinds, which it carries as its property
// kCommandKind:
// - a data command (kChangesData): its window may change the association's
//   data, so TMainForm::dataChanged follows it and every figure derived from
//   the data is computed again and shown, whatever the window changed;
// - a command declared as only reading (kOnlyReads): it shows, prints or
//   finds, or it computes the figures of what it opens itself (a data file
//   opened or left), and nothing follows it.
// There is no other way to connect a command, so none can change data and
// skip the figures; a test lists every command of the window and its kind.
#include <QString>
#include <functional>

class QObject;
class TLinkLabel;
class TMainForm;

namespace mainform {

inline constexpr char kCommandKind[] = "ypxCommand";
inline constexpr char kChangesData[] = "data";
inline constexpr char kOnlyReads[] = "reading";

// Connects the menu entry or pop-up entry (a QAction) and the tool button
// named `name`, whichever exist, to the handler, followed by
// TMainForm::dataChanged.
void onDataCommand(TMainForm& window, const QString& name, std::function<void()> handler);
// The same for a command declared as only reading: the handler alone.
void onReadingCommand(TMainForm& window, const QString& name, std::function<void()> handler);
// A link of the window, clicked: the same two kinds.
void onDataLink(TMainForm& window, TLinkLabel* link, std::function<void()> handler);
void onReadingLink(TMainForm& window, TLinkLabel* link, std::function<void()> handler);
// A handler followed by TMainForm::dataChanged, for a signal that is no
// command (the payments grid's double click).
std::function<void()> changingData(TMainForm& window, std::function<void()> handler);

// Recording a payment, correcting and deleting the selected one
// (paymentcommands.cpp).
void connectPaymentCommands(TMainForm& window);
// The import of a bank's statement file (statementimportcommands.cpp).
void connectStatementImportCommands(TMainForm& window);

// Deleting the selected owner, registering an owner again and finding an
// owner (ownerlistcommands.cpp).
void connectOwnerListCommands(TMainForm& window);

// Renaming the association (associationname.cpp).
void connectAssociationNameCommand(TMainForm& window);
// The help file and the about box (helpcommands.cpp).
void connectHelpCommands(TMainForm& window);

// Copying the selected owner and pasting the copy (ownercopycommands.cpp).
void connectOwnerCopyCommands(TMainForm& window);

// The owner card's "Editovať" links (cardlinks.cpp).
void connectCardLinks(TMainForm& window);

// The owner wizard, the owner editor and the change of owner
// (ownercommands.cpp).
void connectOwnerCommands(TMainForm& window);

// "Prehľad účtu" and "Poplatky z omeškania" with their tool buttons and the
// card's link "Podrobnosti" (penaltycommands.cpp).
void connectPenaltyCommands(TMainForm& window);

// "Vytvorenie predpisu" with its tool button, and "Konštanty"
// (prescriptioncommands.cpp).
void connectPrescriptionCommands(TMainForm& window);

// The association settings and the page footer editor (setupcommands.cpp).
void connectSetupCommands(TMainForm& window);

// "Denník meračov", "Byty", "Dom" and their tool buttons: the water meter
// register (metercommands.cpp).
void connectMeterCommands(TMainForm& window);

// The new-year export and the imports from another data file, each showing
// the year-transfer window with its task (yeartransfercommands.cpp).
void connectYearTransferCommands(TMainForm& window);

// "Vyúčtovanie bytu" of "Kúrenie" and its tool button: the heat billing
// window (heatcommands.cpp).
void connectHeatCommands(TMainForm& window);

// "Hromadný odpis stavu": the bulk water readings (watercommands.cpp).
void connectWaterCommands(TMainForm& window);

// "Sprievodca vyúčtovaním" and its tool button: the billing wizard;
// "Štatistika domu" and "Sumár záloh": the house overview in its two modes
// (billingcommands.cpp).
void connectBillingCommands(TMainForm& window);

// "Peňažný denník" with its tool button and "Slovenská sporiteľna": the
// journal and the banking window of the bound libraries
// (librarycommands.cpp).
void connectLibraryCommands(TMainForm& window);

} // namespace mainform
