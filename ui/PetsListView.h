#pragma once
// The Pets tab: the current pet's card with its name, size and outfit; the grid of every pet
// the library offers, in rows of four ending with the coming-soon card; and the pack folders that
// could not be loaded. Each time the tab is shown it reloads the library, so packs added to or
// removed from the Packs folder appear; everything else follows the settings and the library
// live.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <vector>

#include "core/PetLibrary.h"
#include "core/SettingsStore.h"
#include "platform/DesktopOpener.h"
#include "platform/Scheduler.h"
#include "ui/LiveSync.h"
#include "ui/PetCards.h"
#include "ui/SettingsForm.h"

namespace kibblet {

class PetsListView final : public FormPage {
 public:
  static constexpr const char* kYourPetFooter =
      "Your pet says hello with its name. Leave it blank to use the pet's own name. On a "
      "holiday, its holiday hat takes the place of a hat it's wearing.";

  PetsListView(SettingsStore& settings, PetLibrary& library, platform::DesktopOpener& desktop,
               platform::Scheduler& scheduler, QWidget* parent = nullptr);

  // Creates the Packs folder when it is missing and opens it in the file manager.
  void openPacksFolder();

  FormSection& yourPetSection() const { return *yourPet_; }
  FormSection& choosePetSection() const { return *choose_; }
  FormSection& failuresSection() const { return *failures_; }
  CurrentPetCard& currentPetCard() const { return *current_; }
  QButtonGroup& sizePicker() const { return *sizes_; }
  QComboBox& outfitPicker() const { return *outfit_; }
  QGridLayout& grid() const { return *grid_; }
  const std::vector<PetCard*>& petCards() const { return cards_; }
  ComingSoonCard* comingSoonCard() const { return comingSoon_; }
  QPushButton& packsFolderButton() const { return *packsFolder_; }
  // The failures' rows: the folder name and the message of each.
  const std::vector<std::pair<QLabel*, QLabel*>>& failureRows() const { return failureRows_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void sync();
  void rebuildGrid(const std::vector<PetLibrary::Entry>& entries);
  void rebuildFailures(const std::vector<PetLibrary::Failure>& failures);

  SettingsStore& settings_;
  PetLibrary& library_;
  platform::DesktopOpener& desktop_;

  FormSection* yourPet_;
  CurrentPetCard* current_;
  QButtonGroup* sizes_;
  QComboBox* outfit_;
  FormSection* choose_;
  QWidget* gridBox_;
  QGridLayout* grid_;
  std::vector<PetCard*> cards_;
  ComingSoonCard* comingSoon_ = nullptr;
  QPushButton* packsFolder_;
  FormSection* failures_;
  std::vector<QWidget*> failureWidgets_;
  std::vector<std::pair<QLabel*, QLabel*>> failureRows_;
  std::vector<PetLibrary::Entry> shownEntries_;
  std::vector<PetLibrary::Failure> shownFailures_;
  bool built_ = false;
  LiveSync live_;
};

}  // namespace kibblet
