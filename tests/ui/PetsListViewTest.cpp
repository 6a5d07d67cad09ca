/*
 * Runs the pets tab as a real widget over a pack folder that each test fills itself. Packs and
 * settings are normally prepared before open() builds and shows the view; later changes reach it
 * through settle() or by hiding and showing it again. Input goes in as clicks and key events, and
 * results are read from the widgets, the settings store and a record of what was opened on the
 * desktop. The last two tests examine the preview and the pet card on their own.
 */
#include "ui/PetsListView.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "tests/ui/SettingsTesting.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// Sends one key press per UTF-16 unit, with the character carried in the event's text and no key
// code. The field therefore handles each one separately, as with real typing.
void type(QWidget& w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&w, &press);
  }
}

// For keys that act by their code and carry no text, such as Backspace.
void press(QWidget& w, Qt::Key key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

struct PetsWorld : SettingsWorld {
  // Kept apart from construction so that a test can add packs and choose a squad before the view
  // first looks at them.
  void open() {
    view = std::make_unique<PetsListView>(settings, library(), desktop, scheduler);
    view->resize(480, 640);
    view->show();
    settle();
  }
  // Where each tile sits: "id@row,column".
  QStringList placement() const {
    QStringList out;
    QGridLayout& grid = view->grid();
    for (int i = 0; i < grid.count(); ++i) {
      int r, c, rs, cs;
      // The call also fills in the row and column spans, which the result leaves out.
      grid.getItemPosition(i, &r, &c, &rs, &cs);
      QWidget* w = grid.itemAt(i)->widget();
      // A widget that is not a pet card is reported as "soon", so the coming-soon card needs no
      // lookup of its own.
      const auto* card = dynamic_cast<PetCard*>(w);
      out << QStringLiteral("%1@%2,%3").arg(card ? card->entry().name : "soon").arg(r).arg(c);
    }
    return out;
  }
  std::unique_ptr<PetsListView> view;
};

}  // namespace

TEST(PetsListView, GridRowsForZeroThreeFourAndSevenPacks) {
  const std::vector<std::pair<int, QStringList>> table{
      {0, {"soon@0,0"}},
      {3, {"P0@0,0", "P1@0,1", "P2@0,2", "soon@0,3"}},
      {4, {"P0@0,0", "P1@0,1", "P2@0,2", "P3@0,3", "soon@1,0"}},
      {7, {"P0@0,0", "P1@0,1", "P2@0,2", "P3@0,3", "P4@1,0", "P5@1,1", "P6@1,2", "soon@1,3"}},
  };
  for (const auto& [n, expected] : table) {
    // A new world for each row, so packs from the previous count are gone.
    PetsWorld w;
    for (int i = 0; i < n; ++i) w.addPack(QStringLiteral("p%1").arg(i), QStringLiteral("P%1").arg(i));
    w.open();
    EXPECT_EQ(w.placement(), expected) << n << " packs";
    if (n == 4) {
      // The last row's card keeps a quarter of the width.
      ASSERT_TRUE(w.view->comingSoonCard());
      EXPECT_EQ(w.view->comingSoonCard()->width(), w.view->petCards()[0]->width());
    }
  }
}

TEST(PetsListView, ShowingTheTabReloadsButRebuildsNothingUnchanged) {
  PetsWorld w;
  w.addPack("a", "Alpha");
  w.open();
  // The revision is the sign of a changed library: showing the tab again with the same packs has
  // to leave it as it was.
  const int64_t revision = w.library().revision();
  w.view->hide();
  w.view->show();
  EXPECT_EQ(w.library().revision(), revision);  // the pets on the Dock keep what they are doing

  w.view->hide();
  w.addPack("b", "Beta");
  w.addBrokenPack("c");
  w.view->show();
  w.settle();
  // Two folders were added, yet one reload raises the revision once. The broken one gets no pet
  // card and is listed as a failure.
  EXPECT_EQ(w.library().revision(), revision + 1);
  EXPECT_EQ(w.view->petCards().size(), 2u);
  // isVisibleTo() asks whether the section would show if the view did, so the answer does not
  // depend on the state of the window.
  EXPECT_TRUE(w.view->failuresSection().isVisibleTo(w.view.get()));
  ASSERT_EQ(w.view->failureRows().size(), 1u);
  EXPECT_EQ(w.view->failureRows()[0].first->text(), "c");
  EXPECT_EQ(w.view->failureRows()[0].second->text(), "There is no pack.json in the folder.");
}

TEST(PetsListView, ChoosingAPetAndTheCurrentCard) {
  PetsWorld w;
  w.addPack("a", "Alpha");
  w.addPack("b", "Beta");
  // The squad names a pet the library does not have, so the card must cope with an id without an
  // entry.
  w.settings.setSquad({"folder:gone"});  // its folder was removed
  w.open();
  EXPECT_FALSE(w.view->failuresSection().isVisibleTo(w.view.get()));
  CurrentPetCard& card = w.view->currentPetCard();
  EXPECT_EQ(card.nameField().placeholderText(), "Pet");
  EXPECT_FALSE(card.caption());
  EXPECT_FALSE(card.preview().hasImage());
  for (PetCard* c : w.view->petCards()) EXPECT_FALSE(c->isChosen());

  // This reference is used again after settle(), so choosing a pet has to update the existing
  // cards and not replace them.
  PetCard& beta = *w.view->petCards()[1];
  beta.click();
  w.settle();
  EXPECT_EQ(w.settings.squad(), QStringList{"folder:b"});
  EXPECT_TRUE(beta.isChosen());
  EXPECT_FALSE(w.view->petCards()[0]->isChosen());
  EXPECT_EQ(card.nameField().placeholderText(), "Beta");
  EXPECT_EQ(card.caption(), "Beta \u00b7 From Packs folder");
  EXPECT_TRUE(card.preview().hasImage());
  EXPECT_TRUE(card.preview().isPixelArt());
  beta.click();  // choosing the chosen pet keeps it
  w.settle();
  EXPECT_EQ(w.settings.squad(), QStringList{"folder:b"});

  w.settings.setSquad({});
  w.settle();
  // With an empty squad there is no current pet to describe, so the whole section goes.
  EXPECT_FALSE(w.view->yourPetSection().isVisibleTo(w.view.get()));
}

TEST(PetsListView, TheNameFieldCutsAtTwentyFourAndABlankNameIsRemoved) {
  PetsWorld w;
  w.addPack("a", "Alpha");
  w.settings.setSquad({"folder:a"});
  w.open();
  QLineEdit& field = w.view->currentPetCard().nameField();
  field.setFocus();
  type(field, QString(30, u'x'));
  EXPECT_EQ(field.text(), QString(24, u'x'));
  // The name is stored while typing goes on, without Enter or a loss of focus, and it is stored as
  // cut.
  EXPECT_EQ(w.settings.petName("folder:a"), QString(24, u'x'));
  field.selectAll();
  press(field, Qt::Key_Backspace);
  // Emptying the field removes the stored name; it does not store an empty one.
  EXPECT_FALSE(w.settings.petName("folder:a"));

  w.settings.setPetName("Rex", "folder:a");  // from elsewhere, while not typing
  // Focus is given up before settle(), so the field is no longer being edited when it takes over
  // the new name.
  field.clearFocus();
  w.settle();
  EXPECT_EQ(field.text(), "Rex");
}

TEST(PetsListView, SizeAndOutfitPickers) {
  PetsWorld w;
  w.open();
  // Button 2 is big and button 0 is mini, so the buttons run from small to large.
  w.view->sizePicker().button(2)->click();
  EXPECT_EQ(w.settings.petSize(), PetSize::big);
  w.settings.setPetSize(PetSize::mini);
  w.settle();
  EXPECT_TRUE(w.view->sizePicker().button(0)->isChecked());

  QComboBox& outfit = w.view->outfitPicker();
  EXPECT_EQ(outfit.itemText(0), "Nothing");
  EXPECT_EQ(outfit.itemText(1), "Surprise me, every day");
  EXPECT_TRUE(outfit.itemText(2).isEmpty());  // the divider
  // The divider takes up an index of its own, which makes one item more than there are choices.
  EXPECT_EQ(outfit.count(), int(Wardrobe::choices().size()) + 1);
  outfit.setCurrentIndex(1);
  // Setting the index from code does not emit activated(), which QComboBox keeps for the user's
  // own choice, so the test emits it.
  emit outfit.activated(1);
  EXPECT_EQ(w.settings.wardrobe(), Wardrobe::surprise());
  const Wardrobe last = Wardrobe::choices().back();
  w.settings.setWardrobe(last);
  w.settle();
  EXPECT_EQ(outfit.currentText(), title(last));
}

TEST(PetsListView, PacksFolderIsMadeAndOpened) {
  PetsWorld w;
  w.open();
  // Opening the view must not create the folder; without this check the one after the click would
  // prove nothing.
  ASSERT_FALSE(QDir(w.packs).exists());
  w.view->packsFolderButton().click();
  EXPECT_TRUE(QDir(w.packs).exists());
  ASSERT_EQ(w.desktop.opened.size(), 1u);
  EXPECT_EQ(w.desktop.opened[0], QUrl::fromLocalFile(w.packs));
}

TEST(PetPreview, PixelArtStaysCrispAndOtherArtIsSmoothed) {
  // A new QImage has undefined contents, so all four pixels are set.
  QImage checker(2, 2, QImage::Format_ARGB32);
  checker.setPixel(0, 0, qRgb(0, 0, 0));
  checker.setPixel(1, 1, qRgb(0, 0, 0));
  checker.setPixel(1, 0, qRgb(255, 255, 255));
  checker.setPixel(0, 1, qRgb(255, 255, 255));
  // Counts the distinct colours in a picture of the preview. Scaling 2 by 2 pixels up to 64 by 64
  // with hard edges keeps black and white alone, while smoothing blends greys in between.
  const auto colours = [&](bool pixelArt) {
    PetPreview preview(QSize(64, 64));
    preview.setImage(checker, pixelArt);
    const QImage shot = preview.grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) seen.insert(shot.pixel(x, y));
    return seen.size();
  };
  EXPECT_EQ(colours(true), 2);
  EXPECT_GT(colours(false), 2);
}

TEST(PetCard, ChosenAndHoverStyles) {
  PetCard card({"folder:a", "Alpha", false, true, nullptr}, {});
  const QPalette& p = card.palette();
  // The tolerance allows for rounding in the way a colour stores its alpha.
  EXPECT_NEAR(PetCard::fill(p, true, false).alphaF(), 0.12, 0.005);
  EXPECT_EQ(PetCard::fill(p, true, true), PetCard::fill(p, true, false));  // chosen wins
  EXPECT_NEAR(PetCard::fill(p, false, true).alphaF(), 2 * PetCard::fill(p, false, false).alphaF(),
              0.005);  // 0.8 against 0.4 of the same faint fill
  EXPECT_EQ(PetCard::borderWidth(true), 2);
  EXPECT_EQ(PetCard::borderWidth(false), 1);

  EXPECT_FALSE(card.isHovered());
  // The events are sent straight to the card, so the result does not depend on where the real
  // pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&card, &enter);
  EXPECT_TRUE(card.isHovered());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&card, &leave);
  EXPECT_FALSE(card.isHovered());
  card.setChosen(true);
  // The chosen state is otherwise shown by fill and border, so a screen reader needs it in words.
  EXPECT_EQ(card.accessibleDescription(), "selected");
}
