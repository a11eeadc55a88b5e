#pragma once

class DevRouter;
class DocumentConverter;
class FileStore;

// "/file-service": upload, multi-upload, delete, preview and Word-to-PDF preview of stored files;
// "/msg-service/ocr/pdfIdentify": reading a case number, an amount and an arrival time from a
// document. Files are private to their uploader for deletion; any signed-in user may preview any
// file, since members see the attachments of their organization's records.
namespace FileRoutes {
void install(DevRouter &router, FileStore &files, const DocumentConverter &converter);
}
