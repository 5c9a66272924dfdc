#pragma once
// The refresh of the stored billings after a data file is opened or billings
// are imported from another year's file: every billing whose balance is 0
// gets its previous-year part and its balance computed again.
struct TVyuctData;
class YpxModel;

// 0, or -1 when a billing taken over from the previous year with a balance
// of 0 was met (it has to be deleted and imported again). Reads the owners,
// billings, payment accounts, the data year and the payment texts.
int AktualAllVyuct(TVyuctData* data);

// The same over the model's lists, association record and payment texts.
int AktualAllVyuct(YpxModel& model);
