#pragma once
// Shows what a water computation met: the notice on a meter serial used by
// two flats, and the falling readings and periods no price covers in the
// information window.
class QDialog;
class YpxModel;
struct WaterRecompute;

// `logForm` is the program's information window; with duplicateNotice the
// shared serial (when there is one) is reported too.
void showWaterReport(QDialog* logForm, const YpxModel& model, const WaterRecompute& result,
                     bool duplicateNotice);
