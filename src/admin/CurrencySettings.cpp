/*
 * Lets the user pick the business's country and edit its currency name and symbol. The country
 * list comes from readCurrencies and the current choice from readCurrencySetting; a stored country
 * not among them is added as an extra first entry marked kNotListed. Changing the country fills
 * the hidden CurName, CurSymbol and CSerial boxes and copies the name and symbol into the visible
 * boxes. Save takes the country text, the visible boxes and the serial from CSerial, stores them,
 * then applies them to the login state.
 */
#include "admin/CurrencySettings.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace admin {

namespace {

// The list entry of a stored country that is not one of the list's countries.
constexpr int kNotListed = -1;

} // namespace

CurrencySettings::CurrencySettings(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("CurrencySettings"));
    setWindowTitle(QStringLiteral("Currency Settings"));
    setModal(true);

    Heading = windowHeading(QStringLiteral("Currency Settings"), this, 1.5, false);
    auto* hint = new QLabel(
        QStringLiteral("(Select country of your business from the list to display currency details.)"), this);
    hint->setObjectName(QStringLiteral("Hint"));

    CountryList = new QComboBox(this);
    CountryList->setObjectName(QStringLiteral("CountryList"));
    CountryList->setMinimumWidth(260);
    CountryList->setMaxVisibleItems(20);
    CName = new QLineEdit(this);
    CName->setObjectName(QStringLiteral("CName"));
    ui::TextLimit::install(CName, kCurrencyNameLimit);
    CSymbol = new QLineEdit(this);
    CSymbol->setObjectName(QStringLiteral("CSymbol"));
    ui::TextLimit::install(CSymbol, kCurrencySymbolLimit);
    CSymbol->setMaximumWidth(80);
    ui::SelectAllOnFocus::install(CName);
    ui::SelectAllOnFocus::install(CSymbol);
    // The hidden boxes hold the proposed currency and its serial; CSerial stays empty when the
    // shown country is not in the list.
    CurName = hiddenBox(QStringLiteral("CurName"), this);
    CurSymbol = hiddenBox(QStringLiteral("CurSymbol"), this);
    CSerial = hiddenBox(QStringLiteral("CSerial"), this);
    CoyName = hiddenBox(QStringLiteral("CoyName"), this);

    auto* boxes = new QGridLayout;
    auto caption = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    boxes->addWidget(caption(QStringLiteral("Country Name"), CountryList), 0, 0);
    boxes->addWidget(CountryList, 0, 1, 1, 2);
    boxes->addWidget(caption(QStringLiteral("Currency Name"), CName), 1, 0);
    boxes->addWidget(CName, 1, 1, 1, 2);
    boxes->addWidget(caption(QStringLiteral("Currency Symbol"), CSymbol), 2, 0);
    boxes->addWidget(CSymbol, 2, 1);
    auto* note = new QLabel(QStringLiteral("(Maximum 3 characters)"), this);
    note->setObjectName(QStringLiteral("SymbolNote"));
    boxes->addWidget(note, 2, 2);
    boxes->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout;
    page->addWidget(hint);
    page->addSpacing(8);
    page->addLayout(boxes);
    const SettingsButtons buttons =
        layOutSettingsWindow(this, Heading, page, [this] { save(); }, {CurName, CurSymbol, CSerial, CoyName});
    SaveBttn = buttons.save;
    CancelBttn = buttons.cancel;

    // CoyName receives the business name from the login state.
    CoyName->setText(state_.BizName);
    ui::guardDb(this, [this] {
        currencies_ = readCurrencies(state_.db());
        stored_ = readCurrencySetting(state_.db());
    });
    // findCountry gives a negative index when the stored country is not one of the read
    // currencies.
    int shown = findCountry(currencies_, stored_.country);
    if (shown < 0)
        CountryList->addItem(stored_.country, kNotListed);
    for (std::size_t i = 0; i < currencies_.size(); ++i)
        CountryList->addItem(currencies_[i].country, static_cast<int>(i));
    if (shown < 0)
        shown = 0;
    else if (CountryList->itemData(0).toInt() == kNotListed)
        ++shown;
    ui::showStoredTextsFromStart(this);
    // Showing the stored country proposes its currency, as picking it does.
    connect(CountryList, &QComboBox::currentIndexChanged, this, &CurrencySettings::countryChanged);
    CountryList->setCurrentIndex(shown);
    // Adding the first item already made entry 0 current, so setting 0 again emits no signal; this
    // call fills the boxes in that case, and it repeats the fill when the signal did fire.
    countryChanged(CountryList->currentIndex());
}

void CurrencySettings::countryChanged(int index) {
    // An index of -1, meaning no current entry, is treated like an unlisted country.
    const int row = index < 0 ? kNotListed : CountryList->itemData(index).toInt();
    // The size check also covers entry data that does not point into currencies_.
    if (row == kNotListed || row >= static_cast<int>(currencies_.size())) {
        // Nothing to propose: the stored currency stands.
        CurName->setText(stored_.name);
        CurSymbol->setText(stored_.symbol);
        // Clearing the serial makes chosenSerial return nothing for a country that is not listed.
        CSerial->clear();
    } else {
        const Currency& currency = currencies_[static_cast<std::size_t>(row)];
        CurName->setText(currency.name);
        CurSymbol->setText(currency.symbol);
        CSerial->setText(QString::number(currency.serial));
    }
    // The visible boxes always start from the hidden values, so choosing a country drops any edit
    // typed for the previous one.
    CName->setText(CurName->text());
    CSymbol->setText(CurSymbol->text());
}

std::optional<int> CurrencySettings::chosenSerial() const {
    bool ok = false;
    // An empty or non-numeric CSerial fails the conversion, and the result is then std::nullopt.
    const int serial = CSerial->text().toInt(&ok);
    return ok ? std::optional<int>(serial) : std::nullopt;
}

void CurrencySettings::save() {
    // The country is the combo box's text, so an unlisted stored country is saved under the name
    // it already had.
    const CurrencySetting chosen{CountryList->currentText(), CName->text(), CSymbol->text()};
    const std::optional<int> serial = chosenSerial();
    storeAndClose(
        this, [&] { saveCurrencySetting(state_.db(), chosen, serial); },
        [&] { applyCurrencySetting(state_, chosen); });
}

} // namespace admin
