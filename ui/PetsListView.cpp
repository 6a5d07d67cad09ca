/*
 * Builds the Pets tab once and then keeps it in step with the settings and the library. Controls
 * write the user's choices to the settings store; sync() reads the store and the library back into
 * the widgets. The grid and the failure rows are rebuilt only when their lists differ from the
 * copies kept from the last build, while the other widgets are updated in place. The constructor
 * must create every widget sync() touches before it starts the live updates.
 */
#include "ui/PetsListView.h"

#include <QDir>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>

#include "platform/Symbols.h"
#include "ui/DiaryWidgets.h"
#include "ui/SettingLabel.h"

namespace kibblet {

namespace {

QString sizeTitle(PetSize size) {
  switch (size) {
    case PetSize::mini: return QStringLiteral("Mini");
    case PetSize::regular: return QStringLiteral("Regular");
    case PetSize::big: return QStringLiteral("Big");
  }
  // Reached only by a value outside the enumeration.
  return {};
}

// Joined segments, the chosen one filled with the accent.
QString segmentStyle(const QPalette& p) {
  // The ids in the selectors are the object names the constructor gives the buttons. Only the
  // first segment draws its left border, so neighbours share one line instead of two. HexArgb
  // keeps the alpha of the translucent border colour, which a plain name() would drop.
  return QStringLiteral(
             "QToolButton { border: 1px solid %1; padding: 3px 12px; background: %2; }"
             "QToolButton:checked { background: %3; color: white; border-color: %3; }"
             "QToolButton#first { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }"
             "QToolButton#middle, QToolButton#last { border-left: none; }"
             "QToolButton#last { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }")
      .arg(settingsStyle::secondary(p, 0.3).name(QColor::HexArgb),
           p.color(QPalette::Base).name(QColor::HexArgb),
           settingsStyle::accent(p).name(QColor::HexArgb));
}

}  // namespace

PetsListView::PetsListView(SettingsStore& settings, PetLibrary& library,
                           platform::DesktopOpener& desktop, platform::Scheduler& scheduler,
                           QWidget* parent)
    : FormPage(parent),
      settings_(settings),
      library_(library),
      desktop_(desktop),
      live_(scheduler, [this] { sync(); }) {
  // Your Pet.
  yourPet_ = new FormSection(QStringLiteral("Your Pet"));
  // The squad is read at each change, not captured here, so the name goes to whichever pet is
  // first at that moment. With an empty squad there is nobody to name and the text is not stored.
  current_ = new CurrentPetCard([this](const QString& name) {
    const QStringList& squad = settings_.squad();
    if (!squad.isEmpty()) settings_.setPetName(name, squad.front());
  });
  yourPet_->addRow(current_);

  auto* picker = new QWidget;
  picker->setAccessibleName(QStringLiteral("Size"));
  picker->setStyleSheet(segmentStyle(palette()));
  auto* segments = new QHBoxLayout(picker);
  segments->setContentsMargins(0, 0, 0, 0);
  segments->setSpacing(0);
  sizes_ = new QButtonGroup(this);
  sizes_->setExclusive(true);
  const auto& all = allPetSizes();
  for (size_t i = 0; i < all.size(); ++i) {
    auto* segment = new QToolButton(picker);
    segment->setText(sizeTitle(all[i]));
    segment->setCheckable(true);
    segment->setObjectName(i == 0                ? QStringLiteral("first")
                           : i + 1 == all.size() ? QStringLiteral("last")
                                                 : QStringLiteral("middle"));
    // The button's id is its index in allPetSizes(); the click handler and sync() both rely on
    // that to get from button to size and back.
    sizes_->addButton(segment, int(i));
    segments->addWidget(segment);
  }
  // idClicked comes from a click, not from setChecked(), so sync() can check a button without
  // writing the size back to the settings.
  connect(sizes_, &QButtonGroup::idClicked, this,
          [this](int id) { settings_.setPetSize(allPetSizes()[size_t(id)]); });
  yourPet_->addRow(new FormRow(new SettingLabel(QStringLiteral("Size"), std::nullopt,
                                                QStringLiteral("arrow.up.left.and.arrow.down.right"),
                                                PaletteColor::blue),
                               picker));

  outfit_ = new QComboBox;
  outfit_->setAccessibleName(QStringLiteral("Outfit"));
  const std::vector<Wardrobe>& choices = Wardrobe::choices();
  for (const Wardrobe& w : choices) outfit_->addItem(title(w), toString(w));
  // The separator takes an index of its own: the choice at position 2 moves to index 3. Index and
  // position in choices() therefore differ from there on, which is why the handler below and
  // sync() go by the item's data.
  outfit_->insertSeparator(2);
  outfit_->setMaxVisibleItems(20);
  // activated is sent only for a user's choice, even when the same item is picked again. Data that
  // names no outfit changes nothing.
  connect(outfit_, &QComboBox::activated, this, [this](int index) {
    if (std::optional<Wardrobe> w = fromString<Wardrobe>(outfit_->itemData(index).toString()))
      settings_.setWardrobe(*w);
  });
  yourPet_->addRow(new FormRow(new SettingLabel(QStringLiteral("Outfit"), std::nullopt,
                                                QStringLiteral("tshirt.fill"), PaletteColor::pink),
                               outfit_));
  auto* footer = secondaryLabel(nullptr, settingsStyle::caption(font()));
  footer->setText(QString::fromUtf8(kYourPetFooter));
  yourPet_->setFooter(footer);
  addSection(yourPet_);

  // Choose a Pet.
  choose_ = new FormSection(QStringLiteral("Choose a Pet"));
  gridBox_ = new QWidget;
  grid_ = new QGridLayout(gridBox_);
  grid_->setContentsMargins(0, 4, 0, 4);
  grid_->setSpacing(10);
  for (int c = 0; c < kPetGridColumns; ++c) grid_->setColumnStretch(c, 1);
  choose_->addRow(gridBox_);
  packsFolder_ = new QPushButton(QStringLiteral("Open Packs Folder"));
  connect(packsFolder_, &QPushButton::clicked, this, [this] { openPacksFolder(); });
  auto* folderRow = new QWidget;
  auto* folderLayout = new QHBoxLayout(folderRow);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  folderLayout->addStretch(1);
  folderLayout->addWidget(packsFolder_);
  choose_->addRow(folderRow);
  addSection(choose_);

  // Failures.
  failures_ = new FormSection(QStringLiteral("Packs that could not be loaded"));
  addSection(failures_);

  // Comes last because sync() uses the widgets of all three sections.
  live_.run();
}

// mkpath() also creates missing parent folders and leaves an existing folder as it is.
void PetsListView::openPacksFolder() {
  const QString folder = library_.packsFolder();
  QDir().mkpath(folder);
  (void)desktop_.openUrl(QUrl::fromLocalFile(folder));
}

// Only the library is refreshed here; sync() then compares its lists with the shown ones, so a
// reload that finds nothing new keeps the existing cards.
void PetsListView::showEvent(QShowEvent* event) {
  FormPage::showEvent(event);
  library_.reload();
}

void PetsListView::sync() {
  const std::vector<PetLibrary::Entry>& entries = library_.entries();
  const std::vector<PetLibrary::Failure>& failures = library_.failures();
  const QStringList& squad = settings_.squad();
  const QString chosen = squad.isEmpty() ? QString() : squad.front();

  // Without a squad there is no current pet, so the whole section is hidden, size and outfit
  // included, and the card keeps its last model.
  yourPet_->setVisible(!squad.isEmpty());
  if (!squad.isEmpty()) {
    current_->setModel(CurrentPetModel::of(chosen, entries),
                       settings_.petName(chosen).value_or(QString()));
  }
  const PetSize size = settings_.petSize();
  // The group is exclusive, so checking one button unchecks the previous one.
  for (size_t i = 0; i < allPetSizes().size(); ++i)
    if (allPetSizes()[i] == size) sizes_->button(int(i))->setChecked(true);
  const int outfitIndex = outfit_->findData(toString(settings_.wardrobe()));
  // findData() gives -1 for an outfit that is not in the list; the picker then keeps its
  // selection.
  if (outfitIndex >= 0 && outfit_->currentIndex() != outfitIndex) {
    const QSignalBlocker quiet(outfit_);
    outfit_->setCurrentIndex(outfitIndex);
  }

  // On the first run built_ is false, so both parts are built even from empty lists. Otherwise an
  // empty library would compare equal to the empty shownEntries_, and the coming-soon card would
  // not appear.
  if (!built_ || entries != shownEntries_) rebuildGrid(entries);
  // Follows the rebuild because new cards start out unchosen. Only the first squad member's card
  // is marked, although a click toggles membership for any pet.
  for (PetCard* card : cards_) card->setChosen(card->entry().id == chosen);
  if (!built_ || failures != shownFailures_) rebuildFailures(failures);
  built_ = true;
}

void PetsListView::rebuildGrid(const std::vector<PetLibrary::Entry>& entries) {
  shownEntries_ = entries;
  // takeAt() hands over the layout item but leaves its widget alive under gridBox_, so both are
  // deleted. The pointers in cards_ and comingSoon_ dangle from here until they are reset below.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  cards_.clear();
  comingSoon_ = nullptr;
  int r = 0;
  for (const PetTileRow& row : petTileRows(petTiles(entries))) {
    int c = 0;
    for (const PetTile& tile : row.tiles) {
      QWidget* card;
      if (tile.isComingSoon()) {
        comingSoon_ = new ComingSoonCard(gridBox_);
        card = comingSoon_;
      } else {
        // The click handler holds its own copy of the id, since the tile belongs to a temporary
        // list that is gone after the loop.
        const QString id = tile.entry->id;
        auto* pet = new PetCard(*tile.entry, [this, id] { settings_.toggleSquadMember(id); },
                                gridBox_);
        cards_.push_back(pet);
        card = pet;
      }
      grid_->addWidget(card, r, c++);
    }
    ++r;
  }
}

void PetsListView::rebuildFailures(const std::vector<PetLibrary::Failure>& failures) {
  shownFailures_ = failures;
  // Deleting a row deletes its labels as well, so the pointers in failureRows_ must be dropped
  // together with the rows.
  for (QWidget* w : failureWidgets_) delete w;
  failureWidgets_.clear();
  failureRows_.clear();
  for (const PetLibrary::Failure& f : failures) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* icon = new QLabel(row);
    const int side = 18;
    icon->setPixmap(QPixmap::fromImage(platform::Symbols::shared().image(
        QStringLiteral("exclamationmark.triangle.fill"), paletteColor(PaletteColor::yellow), side,
        devicePixelRatioF())));
    icon->setFixedSize(side, side);
    h->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(f.folderName, row);
    auto* message = secondaryLabel(row, settingsStyle::caption(font()));
    message->setText(f.message);
    texts->addWidget(name);
    texts->addWidget(message);
    h->addLayout(texts, 1);
    failures_->addRow(row);
    failureWidgets_.push_back(row);
    failureRows_.push_back({name, message});
  }
  failures_->setVisible(!failures.empty());
}

}  // namespace kibblet
