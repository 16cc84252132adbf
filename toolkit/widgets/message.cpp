// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/message.h"

#include <QMessageBox>

#include "toolkit/widgets/dialogface.h"

namespace toolkit {

namespace {

// Shows messages with a single OK button, in two ways. showWarning and showNotice differ only in
// their icon and share show, which opens a box that deletes itself when closed and returns before
// the user answers. showNoticeAndWait keeps its box on the stack and blocks in exec until it is
// dismissed.
void show(QMessageBox::Icon icon, QWidget* window, const Message& message,
          std::function<void()> dismissed) {
    auto* box = new QMessageBox(icon, message.title, message.text, QMessageBox::Ok, window);
    box->setObjectName(message.objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    dressLikeScreen(box, window);
    // With `window` as the context, `dismissed` is dropped if the window is destroyed first.
    QObject::connect(box, &QMessageBox::finished, window, std::move(dismissed));
    box->open();
}

}  // namespace

void showWarning(QWidget* window, const Message& message, std::function<void()> dismissed) {
    show(QMessageBox::Warning, window, message, std::move(dismissed));
}

void showNotice(QWidget* window, const Message& message, std::function<void()> dismissed) {
    show(QMessageBox::Information, window, message, std::move(dismissed));
}

void showNoticeAndWait(const Message& message, bool problem) {
    QMessageBox box(problem ? QMessageBox::Warning : QMessageBox::Information, message.title,
                    message.text, QMessageBox::Ok);
    box.setObjectName(message.objectName);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

}  // namespace toolkit
