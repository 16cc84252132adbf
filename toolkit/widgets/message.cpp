// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/message.h"

#include <QMessageBox>

namespace toolkit {

void showWarning(QWidget* window, const Message& message, std::function<void()> dismissed) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, message.title, message.text, QMessageBox::Ok, window);
    box->setObjectName(message.objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, window, std::move(dismissed));
    box->open();
}

void showNoticeAndWait(const Message& message, bool problem) {
    QMessageBox box(problem ? QMessageBox::Warning : QMessageBox::Information, message.title,
                    message.text, QMessageBox::Ok);
    box.setObjectName(message.objectName);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

}  // namespace toolkit
