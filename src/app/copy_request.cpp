#include "app/copy_request.h"

#include <QByteArray>
#include <QDir>
#include <QStringDecoder>
#include <algorithm>

namespace orv {

namespace {

bool IsControl(QChar c) {
  return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
}

// The path as the first copy takes it: whole UTF-8 (a byte order mark included, so that
// it is no longer absolute), within the limit, absolute, and without control characters
// (the line end among them).
std::optional<QString> DealPath(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kLongestDealPath) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString path = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (decoder.hasError() || std::any_of(path.begin(), path.end(), IsControl) ||
      !QDir::isAbsolutePath(path))
    return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::string> CopyRequestLine(const QString& dealFile) {
  if (dealFile.isEmpty()) return std::string(kShowRequest);
  const QByteArray bytes = dealFile.toUtf8();
  const std::string_view path(bytes.constData(), std::size_t(bytes.size()));
  if (!DealPath(path)) return std::nullopt;
  std::string line(kOpenRequest);
  line.append(path);
  line += '\n';
  return line;
}

bool RequestComplete(std::string_view received) {
  return received.find('\n') != std::string_view::npos || received.size() >= kLongestRequest;
}

CopyRequest ReadCopyRequest(std::string_view received) {
  CopyRequest request;
  received = received.substr(0, kLongestRequest);
  if (!RequestComplete(received)) return request;  // cut short: nothing is done
  if (received.starts_with(kShowRequest)) {
    request.Show = true;
  } else if (received.starts_with(kOpenRequest)) {
    // An over-long or malformed path still brings the window forward.
    request.Show = true;
    received.remove_prefix(kOpenRequest.size());
    const std::size_t end = received.find('\n');
    if (end != std::string_view::npos) {
      if (const std::optional<QString> path = DealPath(received.substr(0, end)))
        request.DealFile = *path;
    }
  }
  return request;
}

}  // namespace orv
