#pragma once

#include <QString>
#include <exception>

// The one error kind that carries a German message text; registry and game-file errors use it.
class Exception : public std::exception {
 public:
  explicit Exception(QString message) : Message(std::move(message)), utf8(Message.toUtf8()) {}
  const char* what() const noexcept override { return utf8.constData(); }

  QString Message;

 private:
  QByteArray utf8;
};
