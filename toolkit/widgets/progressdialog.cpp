// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/progressdialog.h"

#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

namespace toolkit {
namespace {

ProgressDialog::Announcer announcer = nullptr;

// Fine enough that the bar's value changes every second even in a run of days.
constexpr int kSteps = 1 << 30;

// A window hidden by the program (the program ending) takes its dialog with it; one minimised by
// the window system does not.
class HiddenWithWindow : public QObject {
  public:
    explicit HiddenWithWindow(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            dialog_->hide();
        }
        return false;
    }

  private:
    QWidget* dialog_;
};

}  // namespace

ProgressDialog::ProgressDialog(QWidget* window, const ProgressTexts& texts, int minimumDurationMs,
                               std::function<void()> onCancel)
    : label_(QString::fromUtf8(texts.label)),
      onCancel_(std::move(onCancel)),
      dialog_(new QProgressDialog(window)),
      bar_(new QProgressBar),
      shown_(0, kSteps) {
    clock_.start();
    // The bar is set directly: the dialog's own setValue would run the program's events in it.
    dialog_->setBar(bar_);
    dialog_->setObjectName(QString::fromUtf8(texts.objectName));
    dialog_->setWindowTitle(QString::fromUtf8(texts.title));
    dialog_->setLabelText(label_);
    dialog_->setCancelButtonText(QString::fromUtf8(texts.cancel));
    cancel_ = dialog_->findChild<QPushButton*>();
    cancel_->setObjectName(QString::fromUtf8(texts.cancel));
    // A bar is read by its name, then its value.
    bar_->setAccessibleName(QString(label_).remove(QChar(0x2026)).trimmed());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setRange(0, kSteps);
    dialog_->setMinimumDuration(minimumDurationMs);
    if (window) {
        window->installEventFilter(new HiddenWithWindow(dialog_));
    }
    // Starts the clock after which the dialog shows itself.
    dialog_->setValue(0);
    QObject::connect(
        dialog_, &QProgressDialog::canceled, dialog_,
        [this] {
            if (onCancel_) {
                onCancel_();
            }
        },
        Qt::QueuedConnection);
}

// Hidden before it goes, so that the window beneath becomes the active window again.
ProgressDialog::~ProgressDialog() {
    if (dialog_) {
        dialog_->hide();
        delete dialog_.data();
    }
}

void ProgressDialog::setProgress(quint64 done, quint64 total) {
    if (!bar_ || total == 0) {
        return;
    }
    const int value = int(double(std::min(done, total)) / double(total) * kSteps);
    if (shown_.admit(value, clock_.elapsed())) {
        bar_->setValue(value);
    }
}

// Once the dialog shows, a new line of text is a new name for a screen reader to read: one in
// three quarters of a second is enough.
void ProgressDialog::setDetail(const QString& detail) {
    const qint64 now = clock_.elapsed();
    const bool due =
        !isShown() || detail.isEmpty() || now - detailAtMs_ >= ProgressThrottle::kStillMs;
    if (dialog_ && due) {
        detailAtMs_ = now;
        dialog_->setLabelText(detail.isEmpty() ? label_ : label_ + QLatin1Char('\n') + detail);
    }
    // The focused button's description is what "where am I" reads.
    if (!cancel_ || !isShown() || detail.isEmpty()) {
        return;
    }
    if (shownAtMs_ < 0) {
        shownAtMs_ = now;
    }
    const bool speak =
        spokenAtMs_ < 0 ? now - shownAtMs_ >= kFirstSpokenMs : now - spokenAtMs_ >= kSpokenEveryMs;
    if (speak) {
        spokenAtMs_ = now;
        cancel_->setAccessibleDescription(detail);
        if (announcer) {
            announcer(dialog_, detail);
        }
    }
}

void ProgressDialog::setAnnouncer(Announcer a) {
    announcer = a;
}

bool ProgressDialog::isShown() const {
    return dialog_ && dialog_->isVisible();
}

}  // namespace toolkit
