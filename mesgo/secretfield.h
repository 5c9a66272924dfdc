#pragma once
// A password or another secret typed into a field whose text one of the
// program's files holds (the settings file keeps the proxy's password, the
// bank service's login keeps the code page of the data file): the
// characters of code page 1250, at most `maxLength` of them. A text the
// file cannot hold is refused as every typed field refuses, when the field
// is left, Enter is pressed in it or its window confirms it, with a message
// that names the field. What was typed is never quoted, neither whole nor
// a character of it: a secret shows on no screen and in no log.
#include "mesgo/typedfield.h"

namespace mesgo {

class TSecretField : public TTypedField {
    Q_OBJECT
public:
    // `fieldName`: the field as its messages name it ("Heslo").
    TSecretField(const QString& fieldName, QWidget* parent = nullptr, int maxLength = 255);

    // The message that refuses `text` in the field called `fieldName`, or
    // an empty text when the field takes it.
    static QString refusal(const QString& fieldName, const QString& text, int maxLength);

protected:
    QString take() override;
    bool readable() const override { return refusal(fieldName_, text(), maxLength_).isEmpty(); }

private:
    QString fieldName_;
    int maxLength_;
};

} // namespace mesgo
