// The resource module on Qt's resource system, where each resource is stored as
// ":/res/<TYPE>/<number>" and icons as ":/res/ICON/<number>/<size>".
#include <QFile>
#include <QIcon>
#include <QResource>
#include <QString>

#include <map>
#include <memory>

#include "platform/qt/icon_p.h"
#include "platform/qt/resources_p.h"
#include "platform/resources.h"

// A resource handle before and after loading is a pointer to the same entry, so loading converts
// nothing.
struct ResourceEntry {
  QByteArray bytes;  // kept for the life of the program
};

struct IconResource {
  QIcon icon;
};

namespace {

// A number passed as a name is a pointer value below 0x10000, as the framework passes it.
bool IsNumberName(const char* name) { return reinterpret_cast<UINT_PTR>(name) < 0x10000; }

// The number 7 with type "wave" gives ":/res/WAVE/7". The type is read as a string, so the caller
// must first rule out a number there.
QString ResourcePath(const char* name, const char* type) {
  const QString typeName = QString::fromLatin1(type).toUpper();
  const QString resourceName = IsNumberName(name)
                                   ? QString::number(reinterpret_cast<UINT_PTR>(name))
                                   : QString::fromLatin1(name).toUpper();
  return QStringLiteral(":/res/%1/%2").arg(typeName, resourceName);
}

// Entries are never erased, so handles and byte addresses given out stay valid.
std::map<QString, std::unique_ptr<ResourceEntry>>& LoadedResources() {
  static std::map<QString, std::unique_ptr<ResourceEntry>> resources;
  return resources;
}

}  // namespace

// The address serves only as a non-null token; the functions here test it for null and never read
// through it.
HMODULE AfxGetResourceHandle() {
  static const char module = 0;
  return &module;
}

HRSRC FindResource(HMODULE hModule, const char* lpName, const char* lpType) {
  if (hModule == nullptr || lpName == nullptr || lpType == nullptr || IsNumberName(lpType)) return nullptr;
  const QString path = ResourcePath(lpName, lpType);
  auto& resources = LoadedResources();
  if (auto found = resources.find(path); found != resources.end()) return found->second.get();
  const QResource resource(path);
  if (!resource.isValid() || resource.data() == nullptr) return nullptr;
  auto entry = std::make_unique<ResourceEntry>();
  // Uncompressed bytes are wrapped where Qt holds them, without a copy; compressed ones are
  // unpacked into a buffer the entry owns.
  entry->bytes = resource.compressionAlgorithm() == QResource::NoCompression
                     ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                               static_cast<qsizetype>(resource.size()))
                     : resource.uncompressedData();
  return resources.emplace(path, std::move(entry)).first->second.get();
}

HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) { return hModule == nullptr ? nullptr : hResInfo; }

// constData() never detaches the array, so each lock gives the same address, which
// LockedResourceSize relies on to recognise it.
const void* LockResource(HGLOBAL hResData) {
  return hResData == nullptr ? nullptr : hResData->bytes.constData();
}

DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  if (hModule == nullptr || hResInfo == nullptr) return 0;
  return static_cast<DWORD>(hResInfo->bytes.size());
}

// Compares start addresses only: a pointer into the middle of a resource finds nothing, and
// sndPlaySound then falls back on the clip header's length.
std::optional<std::size_t> LockedResourceSize(const void* bytes) {
  for (const auto& [path, entry] : LoadedResources()) {
    if (entry->bytes.constData() == bytes) return static_cast<std::size_t>(entry->bytes.size());
  }
  return std::nullopt;
}

// Found icons are kept and their handles stay valid; a missing one is not remembered, so the next
// call looks again.
HICON LoadIcon(UINT nId) {
  static std::map<UINT, std::unique_ptr<IconResource>> icons;
  if (auto found = icons.find(nId); found != icons.end()) return found->second.get();
  QIcon icon;
  // Either size may be absent; the result is null only when neither was added.
  for (int size : {16, 32}) {
    const QString path = QStringLiteral(":/res/ICON/%1/%2").arg(nId).arg(size);
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  if (icon.isNull()) return nullptr;
  return icons.emplace(nId, std::make_unique<IconResource>(IconResource{icon})).first->second.get();
}

QIcon IconFromResource(HICON hIcon) { return hIcon == nullptr ? QIcon() : hIcon->icon; }
