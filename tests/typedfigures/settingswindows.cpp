// The association settings of the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/penaltyrecords.h"
#include "common/text/shortstringlist.h"
#include "ypx/setup/ypxsetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

// "Nastavenia" of an association of the year 2023 in crowns (30,126 to the
// euro) that charges penalties on the advances: 0,05 % a day from the 15th
// of every month. What is stored is what the association then holds.
Opened associationSettings()
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    model.ypx.rok = 2023;
    model.ypx.kurz = 30.126;
    model.ypx.zakladnaZlozka = 10;
    model.ypx.poplatky = true;
    model.ypx.masky = std::make_shared<TShortStringList>();
    model.ypx.masky->Add(QStringLiteral("vvbb"));
    model.omeskList = std::make_shared<TOmeskList>();
    model.omesk = std::make_shared<TPoplatkyOmesk>();
    model.omesk->TypVypoctu = 0;
    model.omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 0});
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    auto dialog = std::make_unique<TYpxSetup>(*o.main);
    TYpxSetup* d = dialog.get();
    o.window = std::move(dialog);
    show(*o.window);
    d->FormShow();
    o.command = fixtures::namedChild<QPushButton>(*d, "ButtonOK");
    const auto typeIntoLine = typingInto(*d);
    o.type = [d, typeIntoLine](const char* field, const QString& text) {
        // The day of a rule is a list that takes typing.
        if (auto* box = d->findChild<QComboBox*>(QString::fromLatin1(field))) {
            ASSERT_TRUE(box->lineEdit()) << field;
            bringForward(box);
            ASSERT_TRUE(box->isVisible() && box->isEnabled()) << field;
            fixtures::clickAndTypeOver(box->lineEdit(), text);
            return;
        }
        // A billing group is typed once "Zadať skupiny ručne" is chosen.
        if (QLatin1String(field) == QLatin1String("fsEdit")) {
            auto* modes = fixtures::namedChild<QListWidget>(*d, "fsSelection");
            ASSERT_TRUE(modes);
            bringForward(modes);
            QTest::mouseClick(modes->viewport(), Qt::LeftButton, {},
                              modes->visualItemRect(modes->item(0)).center());
        }
        typeIntoLine(field, text);
    };
    o.stored = [&model](const char* field) -> std::optional<double> {
        const QString name = QString::fromLatin1(field);
        if (name == QLatin1String("RokPlatn"))
            return model.ypx.rok;
        if (name == QLatin1String("TUVBasic"))
            return model.ypx.zakladnaZlozka;
        if (name == QLatin1String("skkeurKurz"))
            return model.ypx.kurz;
        if (name == QLatin1String("fsEdit")) {
            // The group added besides the main one.
            for (int32_t group : model.ypx.fs)
                if (group != 1)
                    return group;
            return std::nullopt;
        }
        if (model.omesk->DefCount() == 0)
            return std::nullopt;
        const TDefOmesk& rule = model.omesk->DefNastavenie(0);
        return name == QLatin1String("CBDen1") ? double(rule.Den) : rule.Hodnota;
    };
    return o;
}

} // namespace typedfigures
