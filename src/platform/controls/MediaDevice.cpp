// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MediaDevice.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <functional>
#include <utility>

namespace platform {
namespace {

// Calls its first-shown step once, when it first shows: its children made then are there, laid out,
// before its first frame and before assistive technology hears that it shows.
class ButtonBar : public QWidget {
public:
    using QWidget::QWidget;
    // The step is only stored here; showEvent runs it.
    void onFirstShow(std::function<void()> step) { firstShown_ = std::move(step); }

protected:
    // The step is taken out before it runs, so it runs once even if the bar shows again; it runs
    // before Qt's handling, so the children are there when the showing is announced.
    void showEvent(QShowEvent* event) override {
        if (firstShown_)
            std::exchange(firstShown_, nullptr)();
        QWidget::showEvent(event);
    }

private:
    std::function<void()> firstShown_;
};

} // namespace

// The buttons wait for the first show; the device's done code is passed on through Done.
MediaDevice::MediaDevice(Container* parent, const TwipsRect& rect)
    : Control(*parent, new ButtonBar(parent->client()), rect) {
    static_cast<ButtonBar*>(widget())->onFirstShow([this] { makeButtons(); });
    QObject::connect(&device_, &media::MciDevice::done, widget(), [this](int code) { Done(code); });
    setTabStop(false);
}

void MediaDevice::makeButtons() {
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Each button shows a glyph, and its description becomes its accessible name and tooltip.
    play_ = addButton(QString::fromUtf8("\u25B6"), "Play");
    stop_ = addButton(QString::fromUtf8("\u25A0"), "Stop");
    record_ = addButton(QString::fromUtf8("\u25CF"), "Record");
    QObject::connect(play_, &QToolButton::clicked, widget(), [this] { pressPlay(); });
    QObject::connect(stop_, &QToolButton::clicked, widget(), [this] { pressStop(); });
    QObject::connect(record_, &QToolButton::clicked, widget(), [this] { pressRecord(); });
    // The bar is showing already: children made now show only when told.
    play_->show();
    stop_->show();
    record_->setVisible(recordVisible_);
    // Activating now lays the buttons out before the first frame.
    layout->activate();
}

QToolButton* MediaDevice::addButton(const QString& text, const QString& description) {
    auto* button = new QToolButton(widget());
    button->setText(text);
    button->setAccessibleName(description);
    button->setToolTip(description);
    // Expanding lets the buttons share the bar; NoFocus keeps keyboard focus off them.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::NoFocus);
    widget()->layout()->addWidget(button);
    return button;
}

void MediaDevice::setRecordVisible(bool visible) {
    recordVisible_ = visible;
    // Before the first show record_ is null, so only the setting is kept and makeButtons applies
    // it.
    if (record_)
        record_->setVisible(visible);
}

bool MediaDevice::recordVisible() const {
    return recordVisible_;
}

void MediaDevice::pressPlay() {
    if (!visible() || !enabled())
        return;
    // PlayClick handlers may set cancel to stop the play command; the same holds for RecordClick.
    bool cancel = false;
    PlayClick(cancel);
    if (!cancel)
        device_.command("play");
}

void MediaDevice::pressRecord() {
    // Record also needs the record button to be visible.
    if (!visible() || !enabled() || !recordVisible())
        return;
    bool cancel = false;
    RecordClick(cancel);
    if (!cancel)
        device_.command("record");
}

void MediaDevice::pressStop() {
    // Stop has no event and cannot be cancelled.
    if (visible() && enabled())
        device_.command("stop");
}

} // namespace platform
