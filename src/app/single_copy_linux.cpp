// The single copy on Linux: a plain Unix socket in the abstract namespace, without Qt
// Network, whose libraries (Kerberos, proxies...) would lengthen every start. The
// abstract namespace leaves no stale name behind after a crash; it has no access
// rights, so every connection's user is checked instead.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "app/copy_request.h"
#include "app/single_copy.h"

namespace orv {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kConnectTime{1000};  // to connect, then to be answered
constexpr int kBacklog = 50;

// The name's address: a zero byte, then the name's bytes without a closing zero, the
// address Qt's local sockets give an abstract name, so copies built either way meet.
struct Address {
  sockaddr_un address{};
  socklen_t length = 0;

  explicit Address(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    if (std::size_t(bytes.size()) + 1 > sizeof address.sun_path) return;  // length 0: no address
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, bytes.constData(), std::size_t(bytes.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(bytes.size()));
  }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

int NewSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Closes the descriptor when the asking copy is done with it.
struct Descriptor {
  int value;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

// True when `descriptor` is ready for `events` (or failed: the next call says so) before
// the deadline.
bool WaitFor(int descriptor, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd entry{descriptor, events, 0};
    const int ready = ::poll(&entry, 1, int(left.count()));
    if (ready != -1 || errno != EINTR) return ready > 0;
  }
}

bool SendAll(int descriptor, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(std::size_t(sent));
    } else if (sent == -1 && errno == EINTR) {
      continue;
    } else if (sent == -1 && errno == EAGAIN) {
      if (!WaitFor(descriptor, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// One connection of a later copy: its descriptor, read as it becomes readable, and the
// time it has to say its line. Deleting it closes the descriptor.
class Connection : public QObject {
 public:
  Connection(int descriptor, QObject* parent)
      : QObject(parent), descriptor(descriptor), readable(descriptor, QSocketNotifier::Read) {
    limit.setSingleShot(true);
  }
  ~Connection() override {
    readable.setEnabled(false);  // before the descriptor is closed
    ::close(descriptor);
  }

  void Close() {
    readable.setEnabled(false);
    limit.stop();
    deleteLater();
  }

  const int descriptor;
  QSocketNotifier readable;
  QTimer limit;
  std::string request;
};

}  // namespace

SingleCopy::~SingleCopy() {
  delete listening;  // stops watching before the descriptor is closed
  if (listener >= 0) ::close(listener);
}

RunningCopy SingleCopy::AskRunningCopy(const QString& dealFile, bool* dealFileSent) {
  std::optional<std::string> request = CopyRequestLine(dealFile);
  if (dealFileSent) *dealFileSent = request.has_value();
  if (!request) request = std::string(kShowRequest);
  const Address address(name);
  if (address.length == 0) return RunningCopy::None;
  const Descriptor socket{NewSocket()};
  if (socket.value < 0) return RunningCopy::None;
  // A Unix socket connects at once or not at all: a full backlog answers EAGAIN, and the
  // first copy may empty it in time.
  const Clock::time_point connectBy = Clock::now() + kConnectTime;
  while (::connect(socket.value, address.get(), address.length) != 0) {
    if (errno != EAGAIN || Clock::now() >= connectBy) return RunningCopy::None;
    ::poll(nullptr, 0, 10);
  }
  if (!PeerIsThisUser(socket.value)) return RunningCopy::Foreign;

  std::string answer;
  if (SendAll(socket.value, *request, Clock::now() + kConnectTime)) {
    const Clock::time_point answerBy = Clock::now() + kConnectTime;
    char buffer[kLongestAnswer];
    while (answer.find('\n') == std::string::npos && answer.size() < kLongestAnswer &&
           WaitFor(socket.value, POLLIN, answerBy)) {
      const ssize_t got = ::recv(socket.value, buffer, kLongestAnswer - answer.size(), 0);
      if (got > 0)
        answer.append(buffer, std::size_t(got));
      else if (got == 0 || (errno != EAGAIN && errno != EINTR))
        break;
    }
  }
  return answer == kShownAnswer ? RunningCopy::Raised : RunningCopy::Unreachable;
}

bool SingleCopy::Listen(ShowRequest onShow) {
  show = std::move(onShow);
  const Address address(name);
  if (address.length == 0) return false;
  listener = NewSocket();
  if (listener < 0) return false;
  if (::bind(listener, address.get(), address.length) != 0 || ::listen(listener, kBacklog) != 0) {
    ::close(listener);
    listener = -1;
    return false;
  }
  listening = new QSocketNotifier(listener, QSocketNotifier::Read, this);
  connect(listening, &QSocketNotifier::activated, this, [this] {
    for (;;) {
      const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (accepted >= 0) {
        Accept(accepted);
        continue;
      }
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN) {
        // Out of descriptors, say: the connection stays queued, so pause instead of
        // spinning on it.
        listening->setEnabled(false);
        QTimer::singleShot(kRequestMs / 10, listening, [this] { listening->setEnabled(true); });
      }
      return;
    }
  });
  return true;
}

// Another user's connection, or one too many, is closed before anything is read; a
// connection that says nothing useful in time is closed too, so nobody can hold
// descriptors or the event loop.
void SingleCopy::Accept(int descriptor) {
  if (connections >= kMaxConnections || !PeerIsThisUser(descriptor)) {
    ::close(descriptor);
    return;
  }
  ++connections;
  auto* connection = new Connection(descriptor, this);
  connect(connection, &QObject::destroyed, this, [this] { --connections; });
  connect(&connection->limit, &QTimer::timeout, connection, &Connection::Close);
  connection->limit.start(kRequestMs);
  connect(&connection->readable, &QSocketNotifier::activated, connection, [this, connection] {
    std::string& request = connection->request;
    char buffer[kLongestRequest];
    const ssize_t got = ::recv(connection->descriptor, buffer, kLongestRequest - request.size(), 0);
    if (got == -1 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) return connection->Close();  // gone, or failed, before its line was whole
    request.append(buffer, std::size_t(got));
    if (!RequestComplete(request)) return;  // more to come
    const CopyRequest asked = ReadCopyRequest(request);
    if (asked.Show && show)
      // An empty socket takes the few bytes at once; a peer that left does not matter.
      (void)::send(connection->descriptor, kShownAnswer.data(), kShownAnswer.size(), MSG_NOSIGNAL);
    connection->Close();
    if (asked.Show && show) show(asked.DealFile);
  });
}

}  // namespace orv
