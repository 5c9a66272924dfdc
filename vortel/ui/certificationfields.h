#pragma once
// The certification fields of an order the bank took: the five values to
// key into the client's code calculator (EOK) under their captions, the
// prompt and the code field below them. Which of them show follows the
// chosen method: SMS only the code, EOK all, a signature none.
#include "vortel/certifyrequest.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vortel {

class TCertifFields : public QWidget {
    Q_OBJECT
public:
    explicit TCertifFields(QWidget* parent = nullptr);

    // Shows what the method of that item needs (0 SMS, 1 EOK, 2 signature).
    void arrange(int method);
    // The five values from the bank; the code field emptied.
    void fill(const TCertificationFields& data);
    // The five values and the code emptied.
    void clearFields();
    QString code() const;
    QLineEdit* codeEdit() const { return certif_; }

private:
    QLineEdit* fields_[5] = {};
    QLabel* captions_[5] = {};
    QLabel* prompt_ = nullptr;
    QLineEdit* certif_ = nullptr;
};

} // namespace vortel
