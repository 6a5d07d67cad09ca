/*
 * Builds the general settings page and keeps its controls and the settings store in step. A
 * control's signal writes to the store, and sync(), run through live_ and also called directly,
 * carries stored values back to the controls. Two things come from outside the store: the login
 * item, handled by syncLaunch(), and the system's reduce-motion setting, watched only while the
 * page is shown. Both are read again on each show event, since they may have changed in the
 * meantime.
 */
#include "ui/GeneralSettingsTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "platform/Symbols.h"

namespace kibblet {

namespace {

SwitchButton* switchFor(const QString& title) { return new SwitchButton(title); }

QLabel* symbolLabel(QWidget* parent, const char* symbol) {
  auto* label = new QLabel(parent);
  const int size = 16;
  label->setPixmap(QPixmap::fromImage(platform::Symbols::shared().image(
      QString::fromLatin1(symbol), settingsStyle::secondary(parent->palette()), size,
      parent->devicePixelRatioF())));
  label->setFixedSize(size, size);
  return label;
}

}  // namespace

GeneralSettingsTab::GeneralSettingsTab(SettingsStore& settings, SoundPlayer& sounds,
                                       platform::ReduceMotionSource& reduceMotion,
                                       platform::LoginItemService& loginItem,
                                       ApplyDockIcon applyDockIcon, platform::Scheduler& scheduler,
                                       QWidget* parent)
    : FormPage(parent),
      settings_(settings),
      soundPlayer_(sounds),
      systemReduceMotion_(reduceMotion),
      launchAtLogin_(loginItem),
      applyDockIcon_(std::move(applyDockIcon)),
      lastHideDockIcon_(settings.hideDockIcon()),
      live_(scheduler, [this] { sync(); }),
      alive_(std::make_shared<GeneralSettingsTab*>(this)) {
  // sync() works from this cached copy, so it is filled before live_.run() below.
  systemReducesMotion_ = systemReduceMotion_.reducesMotion();

  // Pet.
  auto* pet = new FormSection(QStringLiteral("Pet"));
  petVisible_ = switchFor(QStringLiteral("Show pet on the Dock"));
  pet->addRow(new FormRow(new SettingLabel(QStringLiteral("Show pet on the Dock"),
                                           QStringLiteral("Hide it any time from the menu bar."),
                                           QStringLiteral("CorgiSilhouette"), PaletteColor::orange),
                          petVisible_));
  reduceMotion_ = switchFor(QStringLiteral("Reduce motion"));
  // Kept as a member because sync() swaps its detail text when the system setting takes over.
  reduceMotionLabel_ =
      new SettingLabel(QStringLiteral("Reduce motion"), QString::fromUtf8(kReducesMotionDetail),
                       QStringLiteral("figure.walk.motion"), PaletteColor::teal);
  pet->addRow(new FormRow(reduceMotionLabel_, reduceMotion_));
  taskBar_ = switchFor(QStringLiteral("Show icons on hover"));
  pet->addRow(new FormRow(
      new SettingLabel(QStringLiteral("Show icons on hover"),
                       QStringLiteral("Treat, ball, bath and more above your pet. Everything is "
                                      "still in its right-click menu."),
                       QStringLiteral("ellipsis.circle.fill"), PaletteColor::purple),
      taskBar_));
  addSection(pet);

  // Sounds.
  auto* soundsSection = new FormSection(QStringLiteral("Sounds"));
  sounds_ = switchFor(QStringLiteral("Pet sounds"));
  soundsSection->addRow(new FormRow(
      new SettingLabel(QStringLiteral("Pet sounds"),
                       QStringLiteral("A yip, bark or chirp as your pet reacts."),
                       QStringLiteral("speaker.wave.2.fill"), PaletteColor::pink),
      sounds_));
  // One plain widget holds the slider and its two speaker symbols, so that the row sees a single
  // field.
  auto* slider = new QWidget;
  auto* sliderRow = new QHBoxLayout(slider);
  sliderRow->setContentsMargins(0, 0, 0, 0);
  sliderRow->setSpacing(6);
  volume_ = new QSlider(Qt::Horizontal, slider);
  volume_->setRange(0, kSliderSteps);
  volume_->setAccessibleName(QStringLiteral("Volume"));
  sliderRow->addWidget(symbolLabel(this, "speaker.fill"));
  sliderRow->addWidget(volume_, 1);
  sliderRow->addWidget(symbolLabel(this, "speaker.wave.3.fill"));
  slider->setMaximumWidth(220);
  slider->setMinimumWidth(180);
  volumeRow_ = new FormRow(new SettingLabel(QStringLiteral("Volume"), std::nullopt,
                                            QStringLiteral("slider.horizontal.3"),
                                            PaletteColor::gray),
                           slider);
  soundsSection->addRow(volumeRow_);
  addSection(soundsSection);

  // App.
  auto* app = new FormSection(QStringLiteral("App"));
  launch_ = switchFor(QStringLiteral("Launch at login"));
  launchLabel_ = new SettingLabel(QStringLiteral("Launch at login"), std::nullopt,
                                  QStringLiteral("power"), PaletteColor::gray);
  app->addRow(new FormRow(launchLabel_, launch_));
  launchError_ = new IconCaption(QStringLiteral("exclamationmark.triangle.fill"),
                                 paletteColor(PaletteColor::red), QString());
  {
    QPalette red = launchError_->label().palette();
    red.setColor(QPalette::WindowText, paletteColor(PaletteColor::red));
    launchError_->label().setPalette(red);
  }
  // Stays hidden until syncLaunch() finds an error to show.
  launchError_->hide();
  app->addRow(launchError_);
  hideDockIcon_ = switchFor(QStringLiteral("Hide Dock icon"));
  app->addRow(new FormRow(new SettingLabel(QStringLiteral("Hide Dock icon"),
                                           QStringLiteral("Kibblet stays available from the menu "
                                                          "bar."),
                                           QStringLiteral("dock.rectangle"), PaletteColor::blue),
                          hideDockIcon_));
  addSection(app);

  connect(petVisible_, &SwitchButton::toggled, this, [this](bool on) { settings_.setPetVisible(on); });
  connect(reduceMotion_, &SwitchButton::toggled, this,
          [this](bool on) { settings_.setReducesMotion(on); });
  connect(taskBar_, &SwitchButton::toggled, this, [this](bool on) { settings_.setShowsTaskBar(on); });
  connect(sounds_, &SwitchButton::toggled, this, [this](bool on) { settings_.setPlaysSounds(on); });
  // The store follows each step of a drag, while the sample sound waits for the release. Moving
  // the slider by keyboard changes the volume without a sample, as sliderReleased belongs to
  // dragging.
  connect(volume_, &QSlider::valueChanged, this,
          [this](int v) { settings_.setSoundVolume(double(v) / kSliderSteps); });
  connect(volume_, &QSlider::sliderReleased, this, [this] { previewVolume(); });
  // After apply() the switch is set from what the service reports, so a request that did not take
  // effect does not leave it showing the wrong state.
  connect(launch_, &SwitchButton::toggled, this, [this](bool on) {
    launchAtLogin_.apply(on);
    syncLaunch();
  });
  connect(hideDockIcon_, &SwitchButton::toggled, this,
          [this](bool on) { settings_.setHideDockIcon(on); });

  // sync() does not cover the launch row, so it is filled separately.
  syncLaunch();
  live_.run();
}

GeneralSettingsTab::~GeneralSettingsTab() {
  // Only a tab that is watching clears the handler; one already hidden has done so in hideEvent().
  if (watching_) systemReduceMotion_.watch({});
}

std::optional<QString> GeneralSettingsTab::launchErrorText() const {
  // isHidden() reports the caption's own flag, so an error is returned even while the whole tab is
  // off screen.
  if (launchError_->isHidden()) return std::nullopt;
  return launchError_->text();
}

void GeneralSettingsTab::previewVolume() {
  // valueChanged has stored the final volume by the time the slider is released, so the sample
  // plays at the level just chosen. Without a clip nothing is played.
  const std::shared_ptr<platform::SoundClip> clip = soundPlayer_.sound(PetSound::poke);
  if (!clip) return;
  // Cuts off a sample still sounding from the previous release before starting it again.
  clip->stop();
  clip->setVolume(float(settings_.soundVolume()));
  clip->play();
}

void GeneralSettingsTab::sync() {
  petVisible_->reflect(settings_.isPetVisible());
  // Read on its own line so the store is read on every run; inside the || below it would be
  // skipped while the system setting is on.
  const bool reduces = settings_.reducesMotion();
  // The system setting wins: with it on and the stored choice off, the switch shows on and is
  // disabled.
  reduceMotion_->reflect(systemReducesMotion_ || reduces);
  reduceMotion_->setEnabled(!systemReducesMotion_);
  reduceMotionLabel_->setDetail(QString::fromUtf8(
      systemReducesMotion_ ? kSystemReducesMotionDetail : kReducesMotionDetail));
  taskBar_->reflect(settings_.showsTaskBar());
  const bool plays = settings_.playsSounds();
  sounds_->reflect(plays);
  volumeRow_->setEnabled(plays);
  // Rounds instead of truncating, because v / kSliderSteps * kSliderSteps can land just under v in
  // floating point and would then move the slider one step down.
  const int steps = int(std::lround(std::clamp(settings_.soundVolume(), 0.0, 1.0) * kSliderSteps));
  // A slider being dragged is left alone, so the handle does not jump under the pointer.
  if (volume_->value() != steps && !volume_->isSliderDown()) {
    // Without the blocker, setValue() would send valueChanged and write the rounded step over a
    // stored volume that lies between two steps.
    const QSignalBlocker quiet(volume_);
    volume_->setValue(steps);
  }
  const bool hide = settings_.hideDockIcon();
  hideDockIcon_->reflect(hide);
  // lastHideDockIcon_ starts with the stored value, so the first run does not count as a change. A
  // change met while the tab is not visible is recorded but not passed to applyDockIcon_.
  if (hide != lastHideDockIcon_) {
    // Recorded before the callback, so a sync() set off by it does not see the same change again.
    lastHideDockIcon_ = hide;
    if (isVisible() && applyDockIcon_) applyDockIcon_(hide, true);
  }
}

void GeneralSettingsTab::syncLaunch() {
  launch_->reflect(launchAtLogin_.isOn());
  launchLabel_->setDetail(launchAtLogin_.detail());
  const std::optional<QString>& error = launchAtLogin_.error();
  launchError_->setText(error.value_or(QString()));
  launchError_->setVisible(bool(error));
}

void GeneralSettingsTab::showEvent(QShowEvent* event) {
  FormPage::showEvent(event);
  // Must come before syncLaunch(), which shows whatever state the service object holds.
  launchAtLogin_.refresh();
  syncLaunch();
  // Show events can repeat without a hide between them; the flag keeps it to one registration.
  if (!watching_) {
    watching_ = true;
    // The handler reaches the tab only through this weak handle, so a late call after the tab has
    // gone does nothing.
    std::weak_ptr<GeneralSettingsTab*> weak = alive_;
    systemReduceMotion_.watch([weak] {
      const auto self = weak.lock();
      if (!self) return;
      (*self)->systemReducesMotion_ = (*self)->systemReduceMotion_.reducesMotion();
      (*self)->sync();
    });
  }
  // Catches changes made while nobody was watching. Reading after watch() leaves no gap between
  // the two.
  systemReducesMotion_ = systemReduceMotion_.reducesMotion();
  sync();
}

void GeneralSettingsTab::hideEvent(QHideEvent* event) {
  FormPage::hideEvent(event);
  if (watching_) {
    // Cleared so that the next show event registers the handler again.
    watching_ = false;
    systemReduceMotion_.watch({});
  }
}

}  // namespace kibblet
